/*
 * Hands out layer numbers by name from a table of 32 slots kept per run, and builds masks from
 * them. Looking up an unknown name claims a slot.
 */
#include "engine/scene/layers.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "engine/core/per_run.h"

namespace Hometide {
namespace {

struct LayerNames {
  std::array<std::string, 32> names{"Default", "", "Ignore Raycast", "", "", "UI"};
};

}  // namespace

int Layer(std::string_view name) {
  auto& names = PerRun<LayerNames>().names;
  auto found = std::find(names.rbegin(), names.rend(), name);
  if (found == names.rend()) found = std::find(names.rbegin(), names.rend(), "");
  if (found == names.rend()) throw std::length_error("No layer is left for " + std::string(name));
  *found = name;
  // Converts the reverse iterator to an index: the last slot gives 32 - 1 = 31, the first new
  // name's number.
  return static_cast<int>(names.rend() - found) - 1;
}

LayerMask MaskOf(std::initializer_list<std::string_view> layerNames) {
  LayerMask mask = 0;
  for (const std::string_view name : layerNames) mask |= LayerMask{1} << Layer(name);
  return mask;
}

}  // namespace Hometide
