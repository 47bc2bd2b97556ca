/*
 * Draws a random UUID from std::random_device.
 */
#include "platform/uuid.h"

#include <fmt/format.h>

#include <random>

namespace Hometide {

std::string NewUuid() {
  std::random_device random;
  const unsigned version = 0x4000 | (random() & 0x0FFF);
  // The top two bits are fixed at 10, so this group starts with 8, 9, a or b.
  const unsigned variant = 0x8000 | (random() & 0x3FFF);
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", random(), random() & 0xFFFF, version,
                     variant, random() & 0xFFFF, random());
}

}  // namespace Hometide
