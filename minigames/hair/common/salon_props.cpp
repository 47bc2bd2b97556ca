/*
 * Builds the scenery round the girl out of small models: the room, her seat and the mirror.
 * `PlaceSalonRoom` puts its models in the scene itself, while the other functions only return
 * theirs. It takes a furnished room from `BackRoom` and three walls from `OtherWalls` and stands
 * them on the four sides of a square round the origin. The wall functions share one frame: the
 * wall's face at z 0, the floor at y 0 and the room on the side of negative z. A spot without a
 * case of its own in one of the switches gets the default there.
 */
#include "minigames/hair/common/salon_props.h"

#include <array>
#include <optional>

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Hair {
namespace {

using namespace Art;
using namespace Art::Props;
using Art::Props::Hour;

// From the origin to the face of each wall. A wall is twice this wide, 6.2, so neighbours at right
// angles meet at the corners.
constexpr float kWallDistance = 3.1f;
// Negative is toward the middle of the room: on a placed wall this stands 3.1 - 0.3 = 2.8 from the
// origin.
constexpr float kFurnitureZ = -0.3f;

/// A lower wall, up to a rail, in a print of its own.
struct Dado {
  Print print;
  float height;
};

/// These walls have their face at z 0. A dado takes the lower wall in place of the paper rather than over it,
/// so that no part of the wall is drawn twice.
Model Wall(const Print& paper, bool bunting = true, std::optional<Dado> dado = {}) {
  constexpr float kWidth = 2 * kWallDistance;
  constexpr float kHeight = 5;
  // With a dado of 1.32 the paper's box is 5 - 1.32 = 3.68 high about y 3.16, so it begins just
  // where the dado ends. Without one it begins at the floor.
  const float paperFrom = dado ? dado->height : 0;
  Model wall =
      Model()
          .Add(Box({0, (kHeight + paperFrom) / 2, 0.05f}, {kWidth, kHeight - paperFrom, 0.1f}, kWhite, 0),
               paper, Finishes::kWall)
          .Add(Box({0, 0.05f, 0}, {kWidth, 0.16f, 0.07f}, kWhite, 0.025f), Finishes::kWall);
  if (dado) {
    // The rail straddles the height where the two prints meet and stands out 0.04 from the face,
    // which covers the seam.
    wall.Add(Box({0, dado->height / 2, 0.05f}, {kWidth, dado->height, 0.1f}, kWhite, 0), dado->print,
             Finishes::kWall)
        .Add(Model(Box({0, dado->height, -0.01f}, {kWidth, 0.05f, 0.06f}, kWhite, 0.02f), Finishes::kWall));
  }
  if (bunting) wall.Add(Bunting(3, 0.25f), {-1.5f, 2.45f, 0}).Add(Bunting(3, 0.25f), {1.5f, 2.45f, 0});
  return wall;
}

Model Wall(const Theme& theme) { return Wall(Tiled(Stripes(theme.wall, Lighter(theme.wall, 0.3f)), 0.4f)); }

// This and `SofaWall` take the bare wall as an argument, since the striped hair corner and the
// papered living room are both furnished with them.
Model WindowWall(Model wall, const Theme& theme, Hour hour) {
  return wall.Add(Window({1.1f, 1}, theme.accent, hour), {0, 1.5f, 0})
      .Add(Plant(theme.accent).Grounded(), {-1.2f, 0, kFurnitureZ}, kZero, 1.4f)
      .Add(Dresser({0.9f, 0.7f, 0.45f}, theme.furniture).Grounded(), {1.35f, 0, kFurnitureZ})
      // On the floor by the dresser, not on top of it: from a camera that looks down at her, the top of the
      // dresser lines up with her crown, and a teddy there reads as sitting on her head.
      .Add(Teddy().Grounded(), {0.72f, 0, kFurnitureZ - 0.05f}, {0, -20, 0}, 1.2f)
      .Add(PictureFrame("🦄", 0.45f), {-1.6f, 1.65f, 0})
      .Add(PictureFrame("🌷", 0.4f), {1.7f, 1.7f, 0});
}

Model SofaWall(Model wall, const Theme& theme) {
  return wall.Add(Sofa(theme.furniture, theme.accent).Grounded(), {0, 0, -0.42f})
      .Add(PictureFrame("🌈", 0.55f), {-0.45f, 1.6f, 0})
      .Add(PictureFrame("🦋", 0.42f), {0.45f, 1.55f, 0})
      .Add(Lamp().Grounded(), {1.5f, 0, kFurnitureZ})
      .Add(Plant(kYellow).Grounded(), {-1.6f, 0, kFurnitureZ}, kZero, 1.3f)
      .Add(Clock(theme.accent), {-1.7f, 1.7f, 0});
}

/// Tiles to shoulder height under spotted paper, as in the bathroom.
Model TiledWall(const Theme& theme) {
  return Wall(Tiled(Dots(Lighter(theme.wall, 0.4f), Lighter(theme.wall, 0.7f), 0.1f), 0.5f), false,
              Dado{Tiled(Tiles(theme.wall, kWhite), 0.44f), 1.32f});
}

Model BathWindowWall(const Theme& theme, Hour hour) {
  return TiledWall(theme)
      .Add(Window({0.7f, 0.6f}, kClear, hour), {-0.3f, 1.75f, 0})
      .Add(TowelRail(theme.accent), {0.9f, 1.1f, 0}, kZero, 0.9f)
      .Add(Plant(theme.accent).Grounded(), {-1.45f, 0, kFurnitureZ}, kZero, 1.2f)
      .Add(Duck().Grounded(), {1.55f, 0, kFurnitureZ}, {0, 30, 0}, 1.6f);
}

// The counter is 0.72 high and the things on it are placed at y 0.72, so these numbers have to
// change together. A depth of 0.5 about z -0.25 puts its back against the wall's face.
Model BasinWall(const Theme& theme) {
  return TiledWall(theme)
      .Add(Counter({1.1f, 0.72f, 0.5f}, theme.furniture, kWhite).Grounded(), {0.2f, 0, -0.25f})
      .Add(Basin().Grounded(), {0.2f, 0.72f, -0.28f})
      .Add(Toothbrushes(theme.accent).Grounded(), {0.6f, 0.72f, -0.25f}, kZero, 1.2f)
      .Add(Bottle(kPink).Grounded(), {-0.2f, 0.72f, -0.22f}, kZero, 1.2f)
      .Add(Mirror({0.6f, 0.75f}, kYellow), {0.2f, 1.6f, -0.03f})
      .Add(TowelRail(kYellow), {-1.3f, 1.15f, 0}, kZero, 0.9f);
}

// The books and the teddy are placed by fixed numbers inside the bookcase, at heights 0.06 and
// 0.4, so they have to be moved along with it.
Model BedroomWall(const Theme& theme, int variant, Hour hour) {
  return Wall(Wallpaper(variant, variant + 2))
      .Add(Window({0.95f, 0.95f}, theme.furniture, hour), {-0.4f, 1.55f, 0})
      .Add(Bookcase({0.75f, 1.1f, 0.3f}, 3, kCream, theme.furniture).Grounded(), {1.3f, 0, -0.2f})
      .Add(Books(5, variant), {1.25f, 0.06f, -0.2f}, kZero, 1.15f)
      .Add(Teddy(kOak, theme.accent).Grounded(), {1.3f, 0.4f, -0.2f}, kZero, 1.1f)
      .Add(Plant(theme.accent).Grounded(), {-1.55f, 0, kFurnitureZ}, kZero, 1.2f);
}

Model BedWall(const Theme& theme, int variant) {
  return Wall(Wallpaper(variant, variant + 2))
      .Add(Bed(theme.accent).Turned({0, 90, 0}).Grounded(), {-0.2f, 0, -0.5f})
      .Add(PictureFrame("🌙", 0.45f), {-0.2f, 1.55f, 0})
      .Add(Lamp(kButter, 0.45f).Grounded(), {1.05f, 0, kFurnitureZ})
      .Add(Ball(kRed).Grounded(), {1.5f, 0, -0.5f});
}

Model KitchenSideWall(const Theme& theme, int variant, Hour hour) {
  return Wall(Wallpaper(variant, 0), false,
              Dado{Tiled(Tiles(kCream, Lighter(theme.wall, 0.3f)), 0.32f), 1.2f})
      .Add(Window({0.85f, 0.85f}, theme.accent, hour), {-0.35f, 1.75f, 0})
      .Add(Fridge(Lighter(theme.furniture, 0.55f)).Grounded(), {1.3f, 0, -0.3f})
      .Add(Plant(theme.accent).Grounded(), {-1.5f, 0, kFurnitureZ}, kZero, 1.3f)
      .Add(Clock(theme.accent), {0.4f, 2.1f, 0});
}

// The teapot and the vase stand at the counter's height, 0.8, and have to follow it if it changes.
Model CounterWall(const Theme& theme, int variant) {
  return Wall(Wallpaper(variant, 0), false,
              Dado{Tiled(Tiles(kCream, Lighter(theme.wall, 0.3f)), 0.32f), 1.2f})
      .Add(Counter({1.5f, 0.8f, 0.55f}, theme.furniture).Grounded(), {0, 0, -0.3f})
      .Add(Teapot(kYellow).Grounded(), {-0.45f, 0.8f, -0.3f}, kZero, 1.3f)
      .Add(FlowerVase(theme.accent).Grounded(), {0.45f, 0.8f, -0.3f}, kZero, 1.2f)
      .Add(WallCupboard({1, 0.6f, 0.3f}, theme.furniture), {0, 1.75f, 0});
}

Model LivingWall(const Theme& theme, int variant) { return Wall(Wallpaper(variant, variant + 3)); }

/// Where the lawn stops: a picket fence with bushes along it and trees beyond.
Model Hedge(int variant, bool tree) {
  const Theme& theme = RoomTheme(variant);
  constexpr Color kHedge = Hex(0x55C272);
  Model hedge = Model()
                    .Add(Fence(2 * kWallDistance).WithDetail(0.5f))
                    .Add(Bush(kHedge, kRose).Grounded(), {-1.3f, 0, -0.45f})
                    .Add(Bush(kHedge, kWhite).WithDetail(0.7f).Grounded(), {1.4f, 0, -0.4f}, kZero, 0.85f);
  for (int i = 0; i < 5; ++i) {
    // The flowers zigzag: those at even `i` are yellow at z -0.35, and those at odd `i` take the
    // accent colour and stand at z -0.5, further into the garden.
    hedge.Add(Flower(i % 2 ? theme.accent : kYellow).WithDetail(0.5f),
              {-0.5f + i * 0.25f, 0, -0.35f - i % 2 * 0.15f});
  }
  // A positive z is beyond the fence, so the tree stands outside the square and shows over the
  // top.
  if (tree) hedge.Add(Tree(Hex(0x62C45E), kRed).WithDetail(0.6f).Grounded(), {0.4f, 0, 1.2f}, kZero, 0.9f);
  return hedge;
}

Model BackRoom(Spot spot, int variant, Hour hour) {
  // The hour is passed on to the kitchen, the living room and the hair corner; the other rooms are
  // built from the variant alone.
  switch (spot) {
    case Spot::Bathroom: return Bathroom(variant);
    case Spot::Bedroom: return ChildRoom(variant);
    case Spot::Kitchen: return Kitchen(variant, hour);
    case Spot::LivingRoom: return LivingRoom(variant, hour);
    case Spot::Garden: return Garden(variant);
    default: return HairCorner(variant, hour);
  }
}

/// The three walls that close the room, from the one facing it round.
std::array<Model, 3> OtherWalls(Spot spot, int variant, Hour hour) {
  const Theme& theme = RoomTheme(variant);
  // `PlaceSalonRoom` stands entries 0, 1 and 2 at 0, 90 and 180 degrees. The first and the last
  // therefore face each other, and in each case they are built alike, with the second between
  // them.
  switch (spot) {
    case Spot::Bathroom: return {BathWindowWall(theme, hour), BasinWall(theme), BathWindowWall(theme, hour)};
    case Spot::Bedroom:
      return {BedroomWall(theme, variant, hour), BedWall(theme, variant), BedroomWall(theme, variant, hour)};
    case Spot::Kitchen:
      return {KitchenSideWall(theme, variant, hour), CounterWall(theme, variant),
              KitchenSideWall(theme, variant, hour)};
    case Spot::LivingRoom:
      return {WindowWall(LivingWall(theme, variant), theme, hour),
              SofaWall(LivingWall(theme, variant), theme),
              WindowWall(LivingWall(theme, variant), theme, hour)};
    case Spot::Garden: return {Hedge(variant, true), Hedge(variant, false), Hedge(variant, true)};
    default:
      return {WindowWall(Wall(theme), theme, hour), SofaWall(Wall(theme), theme),
              WindowWall(Wall(theme), theme, hour)};
  }
}

}  // namespace

// `yaw` goes into the turn of each piece and into its offset from the origin, so the room swings
// round as one and its corners stay closed.
void PlaceSalonRoom(int variant, float yaw, Setting setting) {
  const Theme& theme = RoomTheme(variant);
  // One angle both turns the wall and carries it out. At 90 degrees it lands at (3.1, 0, 0) with
  // its own z pointing away from the origin, so that its face looks inward.
  const auto placeWall = [yaw](const Model& wall, float wallYaw) {
    Place("Wall", wall.WithDetail(0.5f), Euler(0, yaw + wallYaw, 0) * kForward * kWallDistance,
          {0, yaw + wallYaw, 0});
  };
  // Closes the fourth side. A turn of 270 degrees takes the room's z to -x, so with no yaw
  // whatever stands at z `kWallZ` in it lands at x -kWallZ + kWallZ - 3.1 = -3.1, level with the
  // other walls.
  Place("Room", BackRoom(setting.spot, variant, setting.hour).WithDetail(0.6f),
        Euler(0, yaw, 0) * Vec3(kWallZ - kWallDistance, 0, 0), {0, yaw + 270, 0});
  const std::array<Model, 3> walls = OtherWalls(setting.spot, variant, setting.hour);
  for (int i = 0; i < 3; ++i) placeWall(walls[i], 90.0f * i);
  // The rug is lifted slightly, because in the same plane as the floor the two would flicker.
  if (setting.spot == Spot::HairCorner)
    Place("Rug", Rug({1.2f, 1.2f}, theme.wall), kUp * 0.008f, {0, yaw, 0});
}

// In each case the sitting surface comes up to `kSeatHeight`, about z -0.02, so a change of spot
// does not move it. A shadow on top lies 0.002 higher, clear of the surface's own plane.
Model SalonSeat(Spot spot, const Theme& theme) {
  constexpr Vec3 kMiddle{0, 0, -0.02f};
  switch (spot) {
    case Spot::Bathroom: {
      // A moulded step stool with a grip cut in its top.
      constexpr float kLeg = kSeatHeight - 0.05f;
      // The top spans 0.38 to 0.44 and the legs reach 0.39, so they overlap by 0.01 and leave no
      // gap.
      return Model(Box(kMiddle + Vec3(0, kSeatHeight - 0.03f, 0), {0.42f, 0.06f, 0.38f}, theme.accent, 0.03f))
          .AddPair(Box(kMiddle + Vec3(0.17f, kLeg / 2, 0), {0.05f, kLeg, 0.34f}, theme.accent, 0.02f))
          .Add(Capsule(kMiddle + Vec3(-0.15f, 0.12f, 0), kMiddle + Vec3(0.15f, 0.12f, 0), 0.018f, kWhite))
          .Shadow({0, 0.02f, -0.02f}, {0.3f, 0.26f})
          .Shadow(kMiddle + Vec3(0, kSeatHeight + 0.002f, 0), {0.2f, 0.18f});
    }
    case Spot::Bedroom:
    case Spot::LivingRoom: {
      // A plump pouffe, piped round its top and its foot, with a button in its middle.
      const Color cover = spot == Spot::Bedroom ? theme.accent : Lighter(theme.furniture, 0.1f);
      // The outline is a list of radii and heights from the foot up. It is widest, 0.228, at
      // height 0.2, and ends at radius 0 so that the top is closed.
      const Shape belly = Lathe({{0.18f, 0},
                                 {0.215f, 0.07f},
                                 {0.228f, 0.2f},
                                 {0.22f, 0.34f},
                                 {0.2f, kSeatHeight - 0.02f},
                                 {0, kSeatHeight}},
                                cover, 0.03f)
                              .Moved(kMiddle);
      // The piping follows the outline: at height 0.04 the belly is about 0.2 in radius, and a
      // ring of 0.205 with a tube of 0.014 is partly sunk in it. A new outline needs new rings.
      return Model(belly, Finishes::kCloth)
          .Add(Torus(kMiddle + Vec3(0, kSeatHeight - 0.025f, 0), 0.195f, 0.014f, kWhite), Finishes::kCloth)
          .Add(Torus(kMiddle + Vec3(0, 0.04f, 0), 0.205f, 0.014f, kWhite), Finishes::kCloth)
          .Add(Sphere(kMiddle + Vec3(0, kSeatHeight - 0.002f, 0), 0.022f, Darker(cover, 0.15f)),
               Finishes::kCloth)
          .Shadow({0, 0.02f, -0.02f}, {0.34f, 0.34f})
          .Shadow(kMiddle + Vec3(0, kSeatHeight + 0.002f, 0), {0.18f, 0.18f});
    }
    case Spot::Kitchen: {
      // A wooden stool on four splayed legs, with a ring to rest her feet on.
      Model stool(Cylinder(kMiddle + Vec3(0, kSeatHeight - 0.025f, 0), 0.2f, 0.05f, kOak, 0.02f),
                  Finishes::kMatte);
      for (int i = 0; i < 4; ++i) {
        // Starting at 45 degrees puts the legs between the axes, so none stands straight ahead of
        // her.
        const Vec3 out = Euler(0, 45 + 90 * i, 0) * kForward;
        // A leg runs from 0.12 out at height 0.39 to 0.17 out at 0.02. At the foot ring's height,
        // 0.15, that makes about 0.152, so the ring of radius 0.155 meets all four legs.
        stool.Add(Capsule(kMiddle + out * 0.12f + kUp * (kSeatHeight - 0.05f),
                          kMiddle + out * 0.17f + kUp * 0.02f, 0.018f, kOak),
                  Finishes::kMatte);
      }
      return stool.Add(Torus(kMiddle + Vec3(0, 0.15f, 0), 0.155f, 0.012f, theme.accent))
          .Shadow({0, 0.02f, -0.02f}, {0.3f, 0.3f})
          .Shadow(kMiddle + Vec3(0, kSeatHeight + 0.002f, 0), {0.18f, 0.18f});
    }
    case Spot::Garden: {
      // A tree stump with its rings on top and its roots in the grass.
      constexpr Color kBark = Hex(0xB07A4E);
      // The bark stops at 0.42. The pale disc on it is 0.02 thick, which makes up the full height,
      // and 0.01 narrower, which leaves a rim of bark.
      Model stump(
          Cylinder(kMiddle + Vec3(0, kSeatHeight / 2 - 0.01f, 0), 0.2f, kSeatHeight - 0.02f, kBark, 0.03f),
          Finishes::kMatte);
      stump
          .Add(Cylinder(kMiddle + Vec3(0, kSeatHeight - 0.01f, 0), 0.19f, 0.02f, Hex(0xF1CE94), 0.008f),
               Finishes::kMatte)
          .Add(Torus(kMiddle + Vec3(0, kSeatHeight, 0), 0.11f, 0.006f, Hex(0xD9AE74)), Finishes::kMatte);
      for (int i = 0; i < 5; ++i) {
        const Vec3 out = Euler(0, 20 + 72 * i, 0) * kForward;
        // The roots are centred on the stump's own radius, 0.2, so that each is partly buried in
        // the bark.
        stump.Add(Ellipsoid(kMiddle + out * 0.2f + kUp * 0.03f, {0.07f, 0.05f, 0.07f}, kBark),
                  Finishes::kMatte);
      }
      return stump.Shadow({0, 0.02f, -0.02f}, {0.34f, 0.34f});
    }
    default: return SalonStool(theme.furniture);
  }
}

// The cushion spans 0.35 to 0.44. The foot flares out again to end at 0.36, inside the cushion, so
// that no gap shows between them.
Model SalonStool(Color seat) {
  return Model(Cylinder({0, kSeatHeight - 0.045f, -0.02f}, 0.2f, 0.09f, seat, 0.04f))
      .Add(
          Lathe({{0.19f, 0.01f}, {0.18f, 0.04f}, {0.04f, 0.08f}, {0.03f, 0.3f}, {0.09f, kSeatHeight - 0.08f}},
                kCream)
              .Moved({0, 0, -0.02f}),
          Finishes::kChina)
      .Shadow({0, 0.024f, 0.02f}, {0.36f, 0.36f})
      .Shadow({0, kSeatHeight + 0.002f, -0.01f}, {0.185f, 0.185f});
}

// The front is the side of negative z: the bulbs are set 0.03 that way from the rim, and the
// backing plate 0.025 the other way.
Model MirrorStand(Color frame, float height) {
  constexpr int kBulbs = 14;
  const Vec2 rim = kGlassRadii + 0.025f;
  // Goes once round the rim as `t` runs from 0 to 1, from the top toward +x: 0 gives (0, 0.445)
  // and 0.25 gives (0.365, 0).
  const auto onRim = [rim](float t) {
    return Vec3(Vec2(std::sin(2 * kPi * t), std::cos(2 * kPi * t)) * rim, 0);
  };
  Model stand(SweptTube([=](float t) { return Vec4(onRim(t), 0.04f); }, frame, 48));
  const Model bulb(Sphere(kZero, 0.026f, Lighter(kButter, 0.5f)), Finishes::kEmissive);
  // Place 0 is the top, where the bow sits, so the count starts at 1 and 13 bulbs are added.
  // Without the cast the division would be between integers and give 0 for each of them.
  for (int i = 1; i < kBulbs; ++i) {
    stand.Add(bulb.WithDetail(0.4f), onRim(static_cast<float>(i) / kBulbs) + kBack * 0.03f);
  }
  return stand.Add(Extrude({0, 0, 0.025f}, EllipseOutline(rim), 0.02f, frame))
      .Add(Bow(kPink), {0, rim.y + 0.01f, -0.05f}, kZero, 1.7f);
}

Model MirrorLegs(Color frame, float height) {
  // Each leg holds the frame at a knob on its side, where the glass tips, and splays a little to its foot,
  // so that they show beside her on both sides of her hair.
  const float pivot = kGlassRadii.x + 0.07f;
  constexpr float kSplay = 0.08f;
  Model legs;
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 top(side * pivot, 0.04f, 0);
    // The middle of the glass is y 0, so the floor is at -height. The leg ends 0.06 above the
    // floor, hidden in a base that rises to 0.075.
    const Vec3 foot(side * (pivot + kSplay), 0.06f - height, 0);
    legs.Add(SweptTube([=](float t) { return Vec4(Lerp(top, foot, t), 0.026f + 0.008f * t); }, frame, 12))
        .Add(Sphere({side * (pivot - 0.01f), 0, 0}, 0.045f, frame))
        .Add(Lathe({{0.085f, -height}, {0.08f, 0.03f - height}, {0.04f, 0.075f - height}}, frame)
                 .Moved({foot.x, 0, 0}))
        .Shadow({foot.x, 0.003f - height, 0}, {0.17f, 0.17f});
  }
  return legs;
}

}  // namespace Hometide::Hair
