#include "engine/input/haptics.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/per_run.h"
#include "engine/core/routine.h"

namespace Hometide {
namespace {

struct Pulse {
  float strength;  // 0..1
  int milliseconds;
};

constexpr float kPulseGap = 0.05f;  // s

std::vector<Pulse> PulsesOf(Haptic preset) {
  switch (preset) {
    case Haptic::Selection: return {{0.3f, 15}};
    case Haptic::Success: return {{0.4f, 40}, {0.9f, 90}};
    case Haptic::Warning: return {{0.9f, 90}, {0.5f, 50}};
    case Haptic::Failure: return {{0.6f, 60}, {0.6f, 60}, {1, 120}};
    case Haptic::LightImpact: return {{0.35f, 30}};
    case Haptic::MediumImpact: return {{0.6f, 50}};
    case Haptic::HeavyImpact: return {{1, 90}};
    case Haptic::RigidImpact: return {{1, 25}};
    case Haptic::SoftImpact: return {{0.25f, 80}};
  }
  return {};
}

/// The first device that can rumble, if there is one.
class Motor {
public:
  Motor() : _initialized(!App().Config().headless && SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    for (int i = 0; _initialized && !_device && i < SDL_NumHaptics(); ++i) {
      _device = SDL_HapticOpen(i);
      if (_device && SDL_HapticRumbleInit(_device) != 0) SDL_HapticClose(std::exchange(_device, nullptr));
    }
  }

  ~Motor() {
    if (_device) SDL_HapticClose(_device);
    if (_initialized) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  Motor(const Motor&) = delete;
  Motor& operator=(const Motor&) = delete;

  void Play(Haptic preset) {
    _pattern.Stop();
    if (_device) _pattern = RunRoutine(nullptr, Rumble(PulsesOf(preset)));
  }

private:
  Routine Rumble(std::vector<Pulse> pulses) {
    for (const Pulse& pulse : pulses) {
      SDL_HapticRumblePlay(_device, pulse.strength, pulse.milliseconds);
      co_await WaitReal(static_cast<float>(pulse.milliseconds) / 1000 + kPulseGap);
    }
  }

  bool _initialized;
  SDL_Haptic* _device = nullptr;
  RoutineId _pattern;
};

struct HapticsState {
  bool enabled = true;
  std::map<Haptic, int> playCounts;
  Slot<Haptic> onPlayed;
};

}  // namespace

void Haptics::Play(Haptic preset) {
  HapticsState& state = PerRun<HapticsState>();
  if (!state.enabled) return;
  PerRun<Motor>().Play(preset);
  ++state.playCounts[preset];
  state.onPlayed(preset);
}

bool Haptics::IsEnabled() { return PerRun<HapticsState>().enabled; }

void Haptics::SetEnabled(bool enabled) { PerRun<HapticsState>().enabled = enabled; }

Slot<Haptic>& Haptics::OnPlayed() { return PerRun<HapticsState>().onPlayed; }

int Haptics::PlayCount(Haptic preset) { return PerRun<HapticsState>().playCounts[preset]; }

}  // namespace Hometide
