#pragma once

#include "engine/core/geometry.h"

/// The screen, in pixels from the bottom left.
namespace Hometide::Screen {

Vec2i Size();

inline int Width() { return Size().x; }

inline int Height() { return Size().y; }

/// Width over height.
inline float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }

/// The part that no notch or rounded corner covers.
Rect SafeArea();

/// For the host: the window's size, and what the safe area lacks at the top and the bottom.
void Resize(Vec2i size, float topInset = 0, float bottomInset = 0);

}  // namespace Hometide::Screen
