/*
 * Builds the two halves of the suitcase from the level's grid, colour and case type. Inside sets
 * the inner size from the grid, and the shell, trim, wheels and hinge are measured from it, so
 * that a bigger grid gets a bigger case. CaseCap is modelled about the hinge line, so it fits the
 * body only when placed at HingePosition.
 */
#include "minigames/household/suitcase_sorting/props.h"

#include "art/modelling/piping.h"
#include "minigames/household/packing/shapes.h"

namespace Hometide::SuitcaseSorting {

using namespace Art;
using Packing::Tub;

namespace {

constexpr float kWall = 0.2f;
constexpr float kBodyHeight = 0.8f;
constexpr float kCapHeight = 0.7f;
constexpr float kCorner = 0.28f;

Vec2 Inside(const Level& level) { return level.grid.Size() + Vec2(0.24f, 0.36f); }

Color TrimColor(const Level& level) {
  return level.caseType == CaseTypes::OldCase ? kBrown : Darker(level.color, 0.35f);
}

Model Shell(const Level& level, float height) {
  // The piping runs along the middle of the wall: one kWall more than the inside is half a wall on
  // each side, and the corner grows by the same half, 0.28 + 0.1 = 0.38.
  return Model(Finishes::kPlastic)
      .Add(Tub(Inside(level), height, kWall, kCorner, level.color, LiningColor(level)))
      .Add(Piping(Inside(level) + kWall, height - 0.04f, 0.13f, TrimColor(level), kCorner + kWall / 2));
}

Artwork TravelLabel(const Level& level) {
  return Artwork(320, 260)
      .Rectangle({160, 130}, {316, 256}, kWhite, 50)
      .Rectangle({160, 130}, {292, 232}, kButter, 40)
      .Emoji(level.sticker, {160, 102}, 140)
      .Text(level.trip, {160, 206}, level.trip.size() > 10 ? 34 : 50, kInk);
}

}  // namespace

Color LiningColor(const Level& level) { return Lighter(level.color, 0.78f); }

Vec3 HingePosition(const Level& level) { return {0, kBodyHeight + 0.05f, Inside(level).y / 2 + kWall}; }

Model CaseBody(const Level& level) {
  const Vec2 half = Inside(level) / 2.0f + kWall;
  const float front = -half.y;
  Model body = Shell(level, kBodyHeight);
  body.Add(Packing::Slab(Inside(level) - 0.1f, 0.1f, kCaseFloor, LiningColor(level), kCorner),
           Finishes::kFloor)
      .Add(Pipe({{-0.7f, 0.45f, front},
                 {-0.7f, 0.45f, front - 0.3f},
                 {0.7f, 0.45f, front - 0.3f},
                 {0.7f, 0.45f, front}},
                0.11f, TrimColor(level), 0.25f))
      .AddPair(Box({half.x * 0.55f, 0.56f, front - 0.03f}, {0.46f, 0.36f, 0.18f}, kGold))
      .Shadow(kZero, half * 1.25f);
  if (level.caseType == CaseTypes::OldCase) return body;
  for (const float z : {-0.7f * half.y, 0.7f * half.y}) {
    body.Add(Cylinder({-half.x - 0.1f, 0.42f, z}, 0.28f, 0.3f, kInk))
        .Add(Cylinder({-half.x - 0.1f, 0.42f, z}, 0.13f, 0.36f, kSteel));
  }
  return body;
}

Model CaseCap(const Level& level) {
  const Vec2 inside = Inside(level);
  const float ceiling = kCapHeight - kWall;
  // The shell is built open at the top, so it is turned over and lifted by its height, which puts
  // the rim at 0 and the outside of the lid at 0.7; ceiling, at 0.5, is the inner face.
  Model cap = Model().Add(Shell(level, kCapHeight), kUp * kCapHeight, {0, 0, 180});
  // The pocket inside, which faces the player while the lid is open.
  cap.Add(Box({0, ceiling, inside.y * 0.2f}, {inside.x - 0.7f, 0.2f, inside.y * 0.45f}, kWhite, 0.09f),
          Tiled(Dots(Lighter(level.color, 0.35f), kWhite), 0.7f, Mapping::Top), Finishes::kCloth);
  if (level.caseType == CaseTypes::OldCase) {
    cap.AddPair(Box({inside.x * 0.3f, kCapHeight - 0.04f, 0}, {0.42f, 0.2f, inside.y + 0.1f}, kBrown, 0.08f));
  } else {
    for (const float x : {0.28f, 0.36f, 0.44f}) {
      cap.AddPair(Capsule({inside.x * x, kCapHeight - 0.03f, -inside.y * 0.4f},
                          {inside.x * x, kCapHeight - 0.03f, inside.y * 0.4f}, 0.11f,
                          Lighter(level.color, 0.25f)));
    }
  }
  cap.Card(TravelLabel(level), {0, kCapHeight + 0.02f, 0}, 2.5f, {90, -6, 0});
  // Up to here the lid is centred on the case. This shift brings its back edge to the origin,
  // about which it turns, and placing it at HingePosition takes the shift back.
  return cap.Moved(kBack * HingePosition(level).z);
}

}  // namespace Hometide::SuitcaseSorting
