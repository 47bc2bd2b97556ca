/*
 * Loops a video by waiting on a clock until each frame is due, then showing it. Every pass opens a
 * new decoder and starts the clock at zero; a `std::runtime_error` on the way ends playback and is
 * reported.
 */
#include "video/video_player.h"

#include "engine/core/time.h"
#include "video/video_decoder.h"

namespace Hometide {
namespace {

/// After a longer stall the video goes on where it was, instead of racing to catch up.
constexpr float kLongestStep = 0.1f;  // seconds

Routine RunClock(float& clock, float until) {
  while (clock < until) {
    co_await NextFrame();
    clock += std::min(Time::RealDelta(), kLongestStep);
  }
}

}  // namespace

void VideoPlayer::Play(std::filesystem::path file) {
  // Otherwise an earlier video would go on drawing into the same picture.
  Stop();
  StartRoutine(PlayRoutine(std::move(file)));
}

Routine VideoPlayer::PlayRoutine(std::filesystem::path file) {
  try {
    for (bool announced = false;;) {
      VideoDecoder decoder(file);
      if (!decoder.Advance()) throw std::runtime_error("The video has no frames");
      float clock = 0;
      do {
        co_await RunClock(clock, decoder.Seconds());
        Show(decoder.Picture());
        if (!std::exchange(announced, true)) started();
      } while (decoder.Advance());
      // Gives the last frame its time on screen. It also makes a file with a single frame wait,
      // instead of looping without ever yielding.
      co_await RunClock(clock, std::max(decoder.Seconds(), 0.0f) + decoder.FrameSeconds());
    }
  } catch (const std::runtime_error& error) {
    errorReceived(error.what());
  }
}

void VideoPlayer::Show(Image frame) const {
  Sprite& sprite = object().Require<Picture>().sprite;
  sprite.size = Vec2(frame.width, frame.height);
  if (!sprite.texture) sprite.texture = Texture::Create({}, {.mipmaps = false});
  sprite.texture->SetPixels(std::move(frame));
}

}  // namespace Hometide
