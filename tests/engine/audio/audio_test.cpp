/*
 * Checks how long sounds last, how loud they are and what reaches the output. SDL's driver is
 * chosen through environment variables, which are read as the engine starts, so tests that need
 * one set it and then restart the engine.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

class AudioTest : public EngineTest {
protected:
  // The environment belongs to the whole process, so a driver left set would leak into later
  // tests.
  ~AudioTest() override {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
  }

  void RestartWithDriver(const char* driver) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    config.headless = false;
    Restart();
  }

  /// With a clip of one second at a steady half of full scale.
  static AudioSource& NewSource() {
    AudioSource& source = NewObject("Source").Add<AudioSource>();
    // 8000 samples at 8000 a second.
    source.clip = std::make_shared<AudioClip>(AudioClip{"Steady", std::vector<float>(8000, 0.5f), 8000});
    return source;
  }
};

TEST_F(AudioTest, WithNoDeviceSoundsStillLastTheirTimeOnTheRealClock) {
  RestartWithDriver("none");
  Time::SetScale(0);
  AudioSource& source = NewSource();
  // Double pitch halves the second to 0.5 s, so the sound plays at 0.45 s and is over at 0.55 s,
  // although game time stands still.
  source.pitch = 2;
  source.Play();
  RunSeconds(0.45f);
  EXPECT_TRUE(source.IsPlaying());
  RunSeconds(0.1f);
  EXPECT_FALSE(source.IsPlaying());

  source.loop = true;
  source.Play();
  RunSeconds(3);
  EXPECT_TRUE(source.IsPlaying());
  source.object().SetActive(false);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, SoundsInSpaceFallOffWithDistance) {
  AudioSource& source = NewSource();
  source.object().SetPosition({0, 0, source.maxDistance * 0.75f});
  EXPECT_EQ(source.AudibleVolume(), 1);
  // Distance counts only once the sound is spatial; at three quarters of the range a quarter of
  // the volume is left.
  source.spatialBlend = 1;
  EXPECT_FLOAT_EQ(source.AudibleVolume(), 0.25f);
}

TEST_F(AudioTest, SamplesReachTheDeviceAtTheListenersVolume) {
  const std::filesystem::path output = dataFolder.Path() / "output.raw";
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  RestartWithDriver("disk");
  AudioListener::SetVolume(0.5f);
  AudioSource& source = NewSource();
  source.PlayOneShot(source.clip);

  int loudest = 0;
  // The device writes at its own pace in real time, so the file is polled for some 5 s.
  for (int tries = 0; tries < 500 && loudest == 0; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string bytes = ReadFile(output).value_or("");
    // Odd bytes are the high halves of little-endian 16-bit samples: 0.5 x 0.5 x 32768 = 8192,
    // whose high byte is 32.
    for (size_t i = 1; i < bytes.size(); i += 2)
      loudest = std::max<int>(loudest, static_cast<int8_t>(bytes[i]));
  }
  EXPECT_NEAR(loudest, 32, 1) << "the high byte of a quarter of full scale";
}

}  // namespace
}  // namespace Hometide
