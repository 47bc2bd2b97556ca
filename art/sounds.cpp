#include "art/sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Hometide::Art {
namespace {

constexpr int kSampleRate = 22050;  // nothing here has overtones above 6 kHz
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// A struck tone that dies away.
struct Note {
  float start = 0;      // s
  float pitch = 440;    // Hz
  float length = 0.1f;  // s
  float glide = 1;      // the pitch at the end over the pitch at the start
  float overtone = 0;   // strength of the partial two octaves up, which makes it sound like wood
  float volume = 1;
};

size_t SampleCount(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

/// Adds the note to the samples. What runs past their end comes in again at their start, for loops.
void Strike(std::vector<float>& samples, const Note& note) {
  constexpr float kAttack = 0.002f * kSampleRate;  // samples: any shorter and the note starts with a crack
  const size_t first = SampleCount(note.start);
  const size_t count = SampleCount(note.length);
  float phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const float age = static_cast<float>(i) / static_cast<float>(count);
    const float envelope = std::min(static_cast<float>(i) / kAttack, 1.f) * std::exp(-4 * age) * (1 - age);
    phase += kTurn * note.pitch * std::lerp(1.f, note.glide, age) / kSampleRate;
    const float wave = std::sin(phase) + note.overtone * envelope * std::sin(4 * phase);
    samples[(first + i) % samples.size()] += note.volume * envelope * wave;
  }
}

AudioClipRef Render(std::string name, float seconds, float peak, const std::vector<Note>& notes) {
  std::vector<float> samples(SampleCount(seconds));
  for (const Note& note : notes) Strike(samples, note);
  const auto [lowest, highest] = std::ranges::minmax(samples);
  const float gain = peak / std::max(-lowest, highest);
  for (float& sample : samples) sample *= gain;
  return std::make_shared<const AudioClip>(AudioClip{std::move(name), std::move(samples), kSampleRate});
}

/// A bubble rings at a pitch that rises as it nears the surface. Many are small; a few are big and loud.
std::vector<Note> Bubbles(float seconds) {
  constexpr float kBubblesPerSecond = 45;
  std::minstd_rand generator;  // its own, so that making a sound does not disturb the game's random numbers
  const auto random = [&] {
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
  };

  std::vector<Note> bubbles(static_cast<size_t>(seconds * kBubblesPerSecond));
  for (Note& bubble : bubbles) {
    const float size = std::pow(random(), 3.f);
    bubble = {.start = random() * seconds,
              .pitch = std::lerp(1100.f, 260.f, std::sqrt(size)),
              .length = std::lerp(0.035f, 0.14f, size),
              .glide = std::lerp(1.3f, 2.f, random()),
              .volume = std::lerp(0.15f, 1.f, size)};
  }
  return bubbles;
}

}  // namespace

AudioClipRef NeutralClickSound() {
  static const AudioClipRef clip =
      Render("NeutralClick", 0.08f, 0.5f, {{.pitch = 820, .length = 0.07f, .glide = 0.8f, .overtone = 0.3f}});
  return clip;
}

AudioClipRef PositiveClickSound() {
  static const AudioClipRef clip =
      Render("PositiveClick", 0.3f, 0.55f,
             {{.pitch = 784, .length = 0.12f, .overtone = 0.25f},
              {.start = 0.07f, .pitch = 1175, .length = 0.22f, .overtone = 0.2f}});
  return clip;
}

AudioClipRef NegativeClickSound() {
  static const AudioClipRef clip =
      Render("NegativeClick", 0.3f, 0.55f,
             {{.pitch = 392, .length = 0.12f, .overtone = 0.15f},
              {.start = 0.09f, .pitch = 311, .length = 0.2f, .glide = 0.92f, .overtone = 0.15f}});
  return clip;
}

AudioClipRef WaterSound() {
  constexpr float kSeconds = 5;
  static const AudioClipRef clip = Render("Water", kSeconds, 0.35f, Bubbles(kSeconds));
  return clip;
}

}  // namespace Hometide::Art
