#pragma once

namespace Hometide {

/// Smooth gradient noise in [0, 1], with features about one unit across. It is 0.5 at whole coordinates and
/// the same in every run, whatever the random seed.
float PerlinNoise(float x, float y);

}  // namespace Hometide
