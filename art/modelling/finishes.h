#pragma once

#include "engine/render/material.h"

// Beside the engine's kSkin, kHair, kCloth, kChina, kPlastic, kMatte, kMetal and kGlass.
namespace Hometide::Finishes {

inline constexpr Finish kWood{.specular = 0.12f, .shininess = 20, .rim = 0.15f, .subsurface = 0.3f};
/// Bread, pancakes, biscuits.
inline constexpr Finish kFood{.specular = 0.12f, .shininess = 20, .rim = 0.2f, .subsurface = 0.6f};
/// Lamps and screens: they give light of their own.
inline constexpr Finish kEmissive{.specular = 0.1f, .rim = 0.5f, .unlit = 0.8f};
inline constexpr Finish kUnlit{.specular = 0, .rim = 0, .unlit = 1};

// A lit finish with neither highlight nor rim is drawn by the cheap backdrop shader and casts no shadow.
inline constexpr Finish kFloor{.specular = 0, .rim = 0};
inline constexpr Finish kWall{.specular = 0, .rim = 0, .shadowLift = 0.6f};

}  // namespace Hometide::Finishes
