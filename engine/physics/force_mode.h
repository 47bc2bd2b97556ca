#pragma once

namespace Hometide {

enum class ForceMode {
  Force,           ///< Acts for one fixed step; heavy bodies answer less.
  Acceleration,    ///< Acts for one fixed step, whatever the mass.
  Impulse,         ///< A blow; heavy bodies answer less.
  VelocityChange,  ///< A blow, whatever the mass.
};

/// A body's mass counts as at least this.
inline constexpr float kLeastMass = 1e-6f;

constexpr bool LastsForStep(ForceMode mode) {
  return mode == ForceMode::Force || mode == ForceMode::Acceleration;
}

constexpr bool IgnoresMass(ForceMode mode) {
  return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

}  // namespace Hometide
