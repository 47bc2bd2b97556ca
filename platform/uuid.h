#pragma once

#include <string>

namespace Hometide {

/// A random UUID in the hyphenated lower-case form. It leaves the game's seeded random numbers alone.
std::string NewUuid();

}  // namespace Hometide
