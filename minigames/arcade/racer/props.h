#pragma once

#include "minigames/arcade/console/world.h"

namespace Hometide::Gameboy::Racer {

/// The kinds of traffic, which differ in shape as well as in colour.
enum class VehicleKind { BubbleCar, Bus, Tractor, Truck, IceCreamVan, Camper, Snowplough };

// All are seen from above, heading up the screen, and drawn on the same frame, so that each reads as big as
// the collider that it stands for. Each brings its own soft shadow.
Art::Artwork RacingCar(Color color, int number);
/// The same, sooty and seeing stars.
Art::Artwork WreckedCar(Color color, int number);
/// `load` is an emoji for the trucks' loads; the others ignore it.
Art::Artwork Traffic(VehicleKind kind, Color color, const std::string& load);
/// The chequered line across the road, with a flag at each end.
Art::Artwork FinishBanner();

/// A tile, `kRoadTile` across and twice as long, that repeats upward: four lanes and the land beside them.
Art::Artwork Road(LandName land, Color surface);

inline constexpr float kRoadTile = 6;
inline constexpr float kRoadTileLength = 2 * kRoadTile;

}  // namespace Hometide::Gameboy::Racer
