/*
 * Models the lunchbox from a level's grid, colour and compartments. Inside sizes the tubs of both
 * BoxBody and BoxCap, and HingePosition ties the two together: the lid is modelled with that point
 * as its origin, so turning it there opens and shuts the box.
 */
#include "minigames/household/lunchbox/props.h"

#include "art/modelling/piping.h"
#include "minigames/household/packing/shapes.h"

namespace Hometide::Lunchbox {

using namespace Art;
using namespace Packing;

namespace {

constexpr float kWall = 0.2f;
constexpr float kBodyHeight = 0.7f;
constexpr float kCapHeight = 0.85f;
// How far the lid's rim hangs below the hinge. With the hinge at 0.7, the rim of the shut lid lies
// 0.7 - 0.25 = 0.45 above the foot, round the body.
constexpr float kCapSink = 0.25f;
constexpr float kCorner = 0.32f;

Vec2 Inside(const Level& level) { return level.grid.Size() + 0.16f; }

Artwork Badge(const Level& level) {
  return Artwork(256, 256)
      .Fill(FlowerOutline(126, 12), {128, 128}, kCream)
      .Emoji(level.mascot, {128, 128}, 160);
}

}  // namespace

Vec3 HingePosition(const Level& level) { return {0, kBodyHeight, Inside(level).y / 2 + kWall}; }

Model BoxBody(const Level& level) {
  constexpr Color kLiners[] = {kButter, kSky, kRose, kSage, kLilac, kPeach};
  const Vec2 inside = Inside(level);
  Model body(Tub(inside, kBodyHeight, kWall, kCorner, level.color, Lighter(level.color, 0.3f)));
  // The bead runs along the middle of the wall, hence half a wall beyond the inside on each side
  // and at the corners.
  body.Add(Piping(inside + kWall, kBodyHeight - 0.03f, 0.12f, level.color, kCorner + kWall / 2))
      .AddPair(Rod(HingePosition(level) + kRight * 0.6f, HingePosition(level) + kRight * 1.4f, 0.14f, kCream))
      .Shadow(kZero, inside * 0.68f);
  size_t liner = 0;
  for (const Compartment& compartment : level.compartments) {
    const Area area = compartment.Whole();
    // The liner colours follow the order of the compartments and start over after the sixth.
    const Color color = kLiners[liner++ % std::size(kLiners)];
    const Model tray = Model(Finishes::kPlastic)
                           .Add(Slab(area.Size() - 0.04f, 0.1f, kBoxFloor, color, 0.2f), Finishes::kFloor)
                           .Add(Piping(area.Size() - 0.08f, 0, 0.06f, Lighter(color, 0.5f), 0.22f)
                                    .Scaled({1, 3.5f, 1})
                                    .Moved(kUp * kBoxFloor));
    body.Add(tray, level.grid.Offset(area));
  }
  return body;
}

Model BoxCap(const Level& level) {
  const Vec2 inside = Inside(level);
  const Color color = Lighter(level.color, 0.2f);
  // A tub stood on its head: the half turn makes its opening face down, and the lift by kCapHeight
  // brings its rim back to height 0.
  return Model()
      .Add(Model(Tub(inside + 0.06f, kCapHeight, kWall, kCorner, color, Lighter(color, 0.55f))),
           kUp * kCapHeight, {0, 0, 180})
      .Add(Box({0, 0.05f, -inside.y / 2 - kWall - 0.05f}, {1.1f, 0.7f, 0.18f}, kCream, 0.08f))
      .Add(Piping(inside - 0.5f, kCapHeight, 0.06f, kCream, kCorner))
      .Card(Badge(level), kUp * (kCapHeight + 0.02f), inside.y * 0.7f, kFaceUp)
      // A little wider than the body, it fits over its rim and bead, so that no seam shows the food when it
      // is shut.
      .Moved(kBack * HingePosition(level).z - kUp * kCapSink);
}

Model BorderLine(Vec2 size) {
  return Model(Piping(size - 0.34f, 0.2f, 0.06f, Hex(0x35C24A), 0.2f), Finishes::kUnlit);
}

}  // namespace Hometide::Lunchbox
