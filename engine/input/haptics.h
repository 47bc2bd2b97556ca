#pragma once

#include "engine/core/slot.h"

namespace Hometide {

enum class Haptic {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

namespace Haptics {

/// Plays the preset in place of any that still runs. It is harmless on a device that cannot vibrate, so there
/// is no need to ask first.
void Play(Haptic preset);

/// The global switch, on to begin with. While it is off `Play` does nothing.
bool IsEnabled();
void SetEnabled(bool enabled);

/// Raised for each preset played, with or without a motor to feel it on.
Slot<Haptic>& OnPlayed();
/// How often the preset has been played in this run.
int PlayCount(Haptic preset);

}  // namespace Haptics
}  // namespace Hometide
