/*
 * Builds the yard, the scenery behind the players and the loose toys from a level's fields. The
 * ground picks the paving, the facade picks the wall's print, fittings and outline, and the
 * variant picks the theme's colors and the toys. The wall's front face lies at z = 0 with the
 * drive on the negative side, so whatever hangs on the wall or stands before it needs a negative
 * z.
 */
#include "minigames/arcade/basketball_first/props.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Basketball {

using namespace Art;

namespace {

constexpr Vec2 kDoor{4.2f, 2.75f};
constexpr float kDriveWidth = 13;

Print Paving(const Level& level) {
  // There is no default, so that a compiler can warn of a ground without a case. The plain one
  // leaves the switch and gets the swatch below, which any unlisted value would get too.
  switch (level.ground) {
    case Ground::Asphalt: return Tiled(Dots(Hex(0xB9BDD6), Hex(0xC4C8DE), 0.06f), 0.6f);
    case Ground::Stone: return Tiled(Bricks(Hex(0xF0DCC8), Hex(0xDCC2AC)), 2.6f);
    case Ground::Sand: return Tiled(Dots(Hex(0xFBE3B0), Hex(0xF4D49A), 0.05f), 1.8f);
    case Ground::Snow: return Tiled(Dots(Hex(0xF4F8FF), Hex(0xE2ECFA), 0.08f), 2.2f);
    case Ground::SolidColor: break;
  }
  return Tiled(Artwork(4, 4, Hex(0xFFB9A0)), 1);
}

Model Drive(const Level& level) {
  // The lane runs from x = 80 to 320 of 400, so on a card 5.4 wide it is 240 / 400 * 5.4 = 3.24
  // across.
  const Artwork key = Artwork(400, 400).Svg(
      "<path d='M80 0V250a120 120 0 0 0 240 0V0M80 250H320' fill='none' stroke='#fff' stroke-width='8'/>");
  // The paving is 0.04 thick around y = 0, so its top is at 0.02 and the key at 0.03 lies just
  // clear of it. The key's middle, at -2.7, is half its size from the wall, so its edge meets the
  // wall. The curbs start at x = 6.47, a little inside the paving's edge at 6.5, which leaves no
  // gap.
  return Model()
      .Add(Box({0, 0, -9}, {kDriveWidth, 0.04f, 18}, kWhite, 0), Paving(level), Finishes::kFloor)
      .AddPair(Box({kDriveWidth / 2 + 0.1f, 0, -9}, {0.26f, 0.16f, 18}, kCream, 0.07f), Finishes::kFloor)
      .Card(key, {0, 0.03f, -2.7f}, 5.4f, kFaceUp);
}

/// An open one is rolled half up, before a shelf of toys.
Model GarageDoor(Color color, bool open) {
  // The panel reaches from the gap up to the door's top: open, it is 2.75 - 1.5 = 1.25 high around
  // y = 2.125; closed, it is 2.75 high around 1.375. The handle moves up with it.
  const float gap = open ? 1.5f : 0;
  const float side = kDoor.x / 2;
  Model door;
  door.Add(Pipe({{-side, 0, -0.08f}, {-side, kDoor.y, -0.08f}, {side, kDoor.y, -0.08f}, {side, 0, -0.08f}},
                0.13f, kWhite, 0.3f))
      .Add(Box({0, (kDoor.y + gap) / 2, -0.06f}, {kDoor.x, kDoor.y - gap, 0.12f}, kWhite, 0),
           Tiled(Bands(Lighter(color, 0.62f), Lighter(color, 0.35f), 0.1f), 0.55f), Finishes::kWall)
      .Add(Capsule({-0.3f, gap + 0.3f, -0.17f}, {0.3f, gap + 0.3f, -0.17f}, 0.06f, kWhite));
  if (!open) return door;
  // The wall has no real opening. A thin dark box covers it below the panel, and the toys stand in
  // front of that box.
  return door
      .Add(
          Model(Box({0, gap / 2, 0}, {kDoor.x, gap, 0.04f}, Lerp(kLilac, kSlate, 0.35f), 0), Finishes::kWall))
      .Add(Props::Rocket().WithDetail(0.5f), {-0.5f, 0, -0.3f}, kZero, 3.4f)
      .Add(Props::ToyBlock().WithDetail(0.5f), {1.3f, 0, -0.3f}, kZero, 5);
}

Print WallPrint(const Level& level) {
  const Theme& theme = RoomTheme(level.variant);
  // The facade is switched on here, in Fittings and in Front, so a new one needs a look at all
  // three. Left out here or in Fittings, it would get the garage's siding or door.
  switch (level.facade) {
    case Facade::BeachHut: return Tiled(Stripes(kWhite, Lighter(theme.accent, 0.25f), 0.5f), 0.9f);
    case Facade::Shed: return Tiled(Planks(Hex(0xE9B77E)), 1.4f);
    case Facade::BrickWall: return Tiled(Bricks(Hex(0xF4A58C), Hex(0xFBE8DC)), 1.6f);
    case Facade::Garage: break;
  }
  return Tiled(Bands(theme.wall, Darker(theme.wall, 0.07f), 0.12f), 0.45f);
}

/// What the wall has beside the hoop: a door and a window, or a rainbow painted on the bricks.
Model Fittings(const Level& level) {
  const Theme& theme = RoomTheme(level.variant);
  switch (level.facade) {
    case Facade::BeachHut:
      return Model()
          .Add(Props::Door(theme.accent).WithDetail(0.6f), {-2.05f, 0, 0}, kZero, 1.55f)
          .Add(Props::Window({0.8f, 0.8f}, kClear).WithDetail(0.6f), {1.95f, 2.3f, -0.02f})
          .Add(Props::Ball(kYellow).WithDetail(0.6f).Grounded(), {1.15f, 0, -0.5f}, kZero, 2.2f);
    case Facade::Shed:
      // The flower box is 0.3 high around y = 1.62, so its top is at 1.77, and the flowers start
      // at 1.75, slightly sunk into it.
      return Model()
          .Add(Props::Door(Hex(0x7BC77B)).WithDetail(0.6f), {2.05f, 0, 0}, kZero, 1.55f)
          .Add(Props::Window({1.1f, 0.9f}, kRose).WithDetail(0.6f), {-1.85f, 2.2f, -0.02f}, kZero, 1)
          .Add(Model(Box({-1.85f, 1.62f, -0.2f}, {1.4f, 0.3f, 0.36f}, theme.accent, 0.08f)))
          .Add(Props::Flower(kPink).WithDetail(0.5f), {-2.25f, 1.75f, -0.2f}, kZero, 1.6f)
          .Add(Props::Flower(kYellow).WithDetail(0.5f), {-1.85f, 1.75f, -0.2f}, kZero, 1.6f)
          .Add(Props::Flower(kWhite).WithDetail(0.5f), {-1.45f, 1.75f, -0.2f}, kZero, 1.6f);
    case Facade::BrickWall: {
      const Artwork rainbow = Artwork(512, 256).Svg(
          "<g fill='none' stroke-width='34' stroke-linecap='round'>"
          "<path d='M40 240a216 216 0 0 1 432 0' stroke='#F0353C'/>"
          "<path d='M74 240a182 182 0 0 1 364 0' stroke='#FF9A45'/>"
          "<path d='M108 240a148 148 0 0 1 296 0' stroke='#FFCB52'/>"
          "<path d='M142 240a114 114 0 0 1 228 0' stroke='#62C44A'/>"
          "<path d='M176 240a80 80 0 0 1 160 0' stroke='#4DB8F0'/></g>");
      // The cards hang 0.01 before the bricks, since two surfaces in one plane would flicker.
      return Model()
          .Card(rainbow, {-1.2f, 1.5f, -0.01f}, 2.2f)
          .Card(EmojiArt("⭐"), {1.0f, 2.2f, -0.01f}, 0.7f)
          .Card(EmojiArt("🌼"), {-2.7f, 0.8f, -0.01f}, 0.6f);
    }
    case Facade::Garage: break;
  }
  return GarageDoor(theme.accent, level.garageOpen);
}

Model Front(const Level& level) {
  const Theme& theme = RoomTheme(level.variant);
  const bool gabled = level.facade != Facade::BrickWall;
  const Outline gable = gabled ? Outline{{-3, 0}, {-3, 5.4f}, {0, 7.1f}, {3, 5.4f}, {3, 0}}
                               : Outline{{-3.6f, 0}, {-3.6f, 5.8f}, {3.6f, 5.8f}, {3.6f, 0}};
  // The roof's underside runs slightly below the gable's edge, at 7 against 7.1 in the middle and
  // about 5.32 against 5.4 at x = 3, so that no gap shows between wall and roof. Change both
  // outlines together.
  const Outline eaves{{-3.4f, 5.1f}, {-3.6f, 5.5f}, {0, 7.55f}, {3.6f, 5.5f}, {3.4f, 5.1f}, {0, 7}};
  Model front;
  front.Add(Extrude({0, 0, 1.5f}, gable, 3, kWhite, 0.06f), WallPrint(level), Finishes::kWall)
      .Add(Fittings(level));
  // A brick wall ends here with a coping that straddles its top at 5.8, so it gets neither roof
  // nor snow, even if the level is snowy.
  if (!gabled) return front.Add(Model(Box({0, 5.85f, 0.2f}, {7.5f, 0.22f, 0.7f}, kCream, 0.08f)));
  const Color roof = level.facade == Facade::Shed ? Hex(0x6FBF8E) : theme.accent;
  front.Add(Model(Extrude({0, 0, 1.5f}, eaves, 3.6f, roof, 0.14f)));
  // The roof's own outline, raised by 0.16 and 0.05 longer at each end, so that the snow covers
  // the roof's front edge but for a strip below.
  if (level.snowy) front.Add(Model(Extrude({0, 0.16f, 1.5f}, eaves, 3.7f, kWhite, 0.14f), Finishes::kCloth));
  // What follows fits between the garage door's side, at x = 2.1, and the wall's edge at 3, so it
  // suits no other facade.
  if (level.facade != Facade::Garage) return front;
  return front.Add(Model()
                       .AddPair(Capsule({2.82f, 0.1f, -0.12f}, {2.82f, 5.2f, -0.12f}, 0.09f, kWhite))
                       .AddPair(Box({2.62f, 3.3f, -0.08f}, {0.18f, 0.34f, 0.12f}, theme.accent, 0.06f))
                       .AddPair(Sphere({2.62f, 3.3f, -0.26f}, 0.17f, kButter), Finishes::kChina)
                       .WithDetail(0.5f));
}

}  // namespace

Model GarageYard(const Level& level) {
  // The plants, at 3.5 to each side, stand clear of a gabled wall, which ends at 3, but in front
  // of the brick one, which ends at 3.6.
  return Model()
      .Add(Drive(level))
      .Add(Front(level))
      .Add(Props::Plant(kOrange).WithDetail(0.5f).Grounded(), {-3.5f, 0, -0.45f}, kZero, 1.7f)
      .Add(Props::Plant(kPink).WithDetail(0.5f).Grounded(), {3.5f, 0, -0.45f}, kZero, 1.7f);
}

Model Backdrop(const Level& level) {
  return Model()
      .Add(Court::Scenery(level.setting, level.variant).WithDetail(0.7f), kZero, kZero, Court::kScale)
      .Add(Props::Cloud().WithDetail(0.6f), {-3, 13, 10}, kZero, 1.4f);
}

std::vector<Court::Toy> DriveToys(int variant) {
  // Variants repeat after five: 5 gives the toys of 0, while 4 takes the default, as does a
  // negative remainder. The toys stand at least 1.05 to the side, which leaves the middle before
  // the wall free.
  switch (variant % 5) {
    case 0:
      return {{Props::Teddy(kOak, kRed).Grounded(), {-1.3f, 0, -1.75f}, 20, 2.6f, {0.36f, 0.78f}},
              {Props::Ball(kBlue).Grounded(), {1.5f, 0, -1.75f}, 0, 2.2f, {0.26f, 0.52f}}};
    case 1:
      return {{Props::StackingRings().Grounded(), {1.5f, 0, -1.55f}, 0, 3, {0.36f, 0.72f}},
              {Props::ToyBlock(kBlue, "A").Grounded(), {-1.7f, 0, -1.75f}, -20, 3.4f, {0.2f, 0.34f}},
              {Props::ToyBlock(kYellow, "B").Grounded(), {-1.2f, 0, -1.35f}, 15, 3.4f, {0.2f, 0.34f}}};
    case 2:
      return {{Props::Rocket(kOrange).Grounded(), {-1.6f, 0, -1.45f}, 30, 2.8f, {0.3f, 0.9f}},
              {Props::Duck().Grounded(), {1.5f, 0, -1.75f}, -30, 3.2f, {0.25f, 0.4f}}};
    case 3:
      // The rug lies at 0.01 and the two toys on it at 0.02. It is 1.3 * 1.3 = 1.69 wide around x
      // = 1.35, so both have their middles on it; move the three together.
      return {{Props::Rug({1.3f, 0.9f}, kButter), {1.35f, 0.01f, -1.55f}, 10, 1.3f, {}},
              {Props::Teddy(kPeach, kViolet).Grounded(), {1.05f, 0.02f, -1.45f}, -15, 2.5f, {0.35f, 0.75f}},
              {Props::Teapot(kPink).Grounded(), {1.75f, 0.02f, -1.65f}, -30, 2, {0.3f, 0.55f}}};
    default:
      return {{Props::FruitBowl(kCream).Grounded(), {-1.55f, 0, -1.55f}, 0, 2.2f, {0.32f, 0.32f}},
              {Props::Ball(kGreen).Grounded(), {1.55f, 0, -1.65f}, 0, 2.2f, {0.26f, 0.52f}}};
  }
}

}  // namespace Hometide::Basketball
