/*
 * Plays a five-picture clip, encoded anew for each test, and reads the shown frame's number back
 * from the redness of one pixel. The fixture puts a Picture and a VideoPlayer on one object and
 * counts the player's start and error events for the tests to check.
 */
#include "video/video_player.h"

#include "engine/core/time.h"
#include "tests/support/engine_test.h"
#include "tests/video_support/clip.h"

namespace Hometide {
namespace {

class Video : public EngineTest {
protected:
  Video() {
    Object& screen = NewObject("Screen");
    picture = screen.Add<Picture>();
    player = screen.Add<VideoPlayer>();
    player->started += [this] { ++starts; };
    player->errorReceived += [this](const std::string&) { ++errors; };

    // Each frame is redder than the last, and blue in its bottom half. No row is a round number of bytes.
    std::vector<Image> frames;
    for (int i = 0; i < 5; ++i) {
      frames.emplace_back(50, 32, Color{0.25f * static_cast<float>(i), 0, 0, 1})
          .Paste(Image(50, 16, Hex(0x0000FF)), 0, 16);
    }
    WriteClip(file, frames);
  }

  // Undoes the steps of 0.25 in red: a decoded 0.74 gives 2.96, which rounds to frame 3. Row 4
  // lies outside the blue half, which starts at row 16.
  int ShownFrame() const { return static_cast<int>(std::lround(Pixels().At(45, 4).ToColor().r * 4)); }

  const Image& Pixels() const { return picture->sprite.texture->Pixels(); }

  const std::filesystem::path file = dataFolder.Path() / "clip.mp4";
  Handle<Picture> picture;
  Handle<VideoPlayer> player;
  int starts = 0;
  int errors = 0;
};

TEST_F(Video, PlaysEveryFrameOnTimeAndLoopsWhileTheGameIsPaused) {
  Time::SetScale(0);
  player->Play(file);
  EXPECT_EQ(picture->sprite.size, Vec2(50, 32));
  EXPECT_GT(Pixels().At(45, 28).b, 230);
  // Moves the samples away from the moments when pictures change. A clip picture lasts a tenth of
  // a second, which is six game frames at 60 a second.
  RunFrames(3);
  for (const int frame : {0, 1, 2, 3, 4, 0, 1}) {
    EXPECT_EQ(ShownFrame(), frame);
    RunFrames(6);
  }
  // The loop's last six frames brought up picture 2, so a player that ran on would show 3 below.
  player->Stop();
  RunFrames(6);
  EXPECT_EQ(ShownFrame(), 2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(errors, 0);
}

TEST_F(Video, AFileThatIsNoVideoIsOneErrorAndNoStart) {
  // The last content is a playlist that FFmpeg could follow to the valid clip; it must count as an
  // error too.
  const std::string contents[] = {"", "no video", ReadFile(file)->substr(0, 200),
                                  "ffconcat version 1.0\nfile clip.mp4\n"};
  for (const std::string& content : contents) {
    WriteFile(dataFolder.Path() / "other.mp4", content);
    player->Play(dataFolder.Path() / "other.mp4");
    RunFrames(3);
    EXPECT_EQ(std::exchange(errors, 0), 1) << content;
  }
  player->Play(dataFolder.Path() / "missing.mp4");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace Hometide
