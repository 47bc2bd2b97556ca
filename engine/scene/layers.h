#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Hometide {

/// One bit for each layer.
using LayerMask = uint32_t;

inline constexpr int kDefaultLayer = 0;        ///< "Default"
inline constexpr int kIgnoreRaycastLayer = 2;  ///< "Ignore Raycast"
inline constexpr int kUiLayer = 5;             ///< "UI"

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRaycastLayers = ~(LayerMask{1} << kIgnoreRaycastLayer);

/// The number of a named layer. A new name takes the highest free number, leaving the low ones to games
/// that count on a particular number.
int Layer(std::string_view name);
LayerMask MaskOf(std::initializer_list<std::string_view> layerNames);

constexpr bool InMask(LayerMask mask, int layer) { return (mask >> layer & 1) != 0; }

}  // namespace Hometide
