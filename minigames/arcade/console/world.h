#pragma once

#include <array>
#include <string>

#include "art/art.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

// The flat worlds that the console's screen shows.
namespace Hometide::Gameboy {

inline constexpr const char* kScreenLayer = "ConsoleScreen";

/// A landscape. The three games visit the same five.
struct Land {
  Color skyTop, skyBottom;
  Color mountains, hills;
  Color turf, soil;
  std::string sun;
  std::string tree;
  std::string flower;
};

enum class LandName { Meadow, Beach, Snow, Candy, Night };

const Land& LandOf(LandName name);

/// Sorting orders, back to front.
enum SpriteOrder { kSkyOrder, kFarOrder, kNearOrder, kObstacleOrder, kGroundOrder, kHeroOrder, kFrontOrder };

/// A child that only the console's screen shows.
SpriteRenderer& AddSprite(Object& parent, std::string name, const Art::Artwork& picture, float width,
                          int order, Vec3 localPosition = kZero);
/// A child with a trigger that the player can enter.
void AddTrigger(Object& parent, const char* tag, Vec2 size, Vec2 offset = {0, 0});

/// Sky, mountains, hills and ground for a camera that travels to the right.
void AddSideView(Camera& camera, const Land& land, float groundY);

/// An SVG element in a colour, with the darker outline that every sprite has.
std::string Inked(const std::string& element, Color fill);
/// A glossy eye.
void DrawEye(Art::Artwork& picture, Vec2 center, float radius);
/// A strip of black and white squares, two wide and standing upright.
Art::Artwork Chequers(int rows);
Art::Artwork Bang();

}  // namespace Hometide::Gameboy
