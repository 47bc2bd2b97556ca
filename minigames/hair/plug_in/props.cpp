/*
 * Builds the models of a level from simple solids: the plugs, the strip they go into, and the room
 * around the desk. `SlotX` places the holes of the strip, so anything that must line up with a
 * hole needs the same slot count. A variant number picks the room's colours, wall pieces and toys,
 * so the same number gives `DeskCorner` and `FloorToys` a matching theme.
 */
#include "minigames/hair/plug_in/props.h"

#include <array>

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::PlugIn {

using namespace Art;

// Centres the row on x = 0: four slots lie at -1.5, -0.5, 0.5 and 1.5 spacings, and of five the
// middle one lies at 0. The division must stay in floating point, or an even count would lose its
// half.
float SlotX(int slot, int slotCount) {
  return kSlotSpacing * (static_cast<float>(slot) - (slotCount - 1) / 2.0f);
}

namespace {

const char* IconOf(DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Fan: return "🌀";
    case DeviceKind::Radio: return "📻";
    case DeviceKind::Lamp: return "💡";
    case DeviceKind::Television: return "📺";
    case DeviceKind::FishTank: return "🐠";
    case DeviceKind::Keyboard: return "🎹";
  }
  // Only a value outside the enum gets here. Without a default case, compilers can warn when a new
  // kind has no icon.
  return "⚡";
}

}  // namespace

// The origin is where the plug meets the slot: the body rises from y = 0 and the prongs reach down
// to -0.075. They stand at x = 0.04, as the holes in `PowerStrip` do, so change the two together.
Model Plug(Color color, DeviceKind powers) {
  Model plug(
      Lathe({{0.098f, 0, kWhite}, {0.098f, 0.035f, color}, {0.092f, 0.11f}, {0.05f, 0.16f}, {0.042f, 0.25f}},
            color, 0.014f));
  // The rings narrow with the neck: a radius of 0.052 at y = 0.18 and about 0.044 at y = 0.215.
  for (const float y : {0.18f, 0.215f})
    plug.Add(Torus({0, y, 0}, 0.092f - y / 4.5f, 0.01f, Darker(color, 0.12f)));
  return plug.AddPair(Capsule({0.04f, 0, 0}, {0.04f, -0.075f, 0}, 0.014f, kSteel), Finishes::kMetal)
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji(IconOf(powers), {64, 67}, 100),
               {0, 0.08f, -0.097f}, 0.16f);
}

Model PowerStrip(int slots, Color color) {
  const float width = kSlotSpacing * static_cast<float>(slots) + 0.06f;
  Model strip(Box({0, kStripHeight / 2, -0.04f}, {width, kStripHeight - 0.006f, 0.42f}, kWhite, 0.05f));
  strip.Add(Box({0, 0.025f, -0.04f}, {width + 0.025f, 0.05f, 0.445f}, color, 0.024f));
  // The tops rise in small steps, from the strip at 0.003 below the slot's origin to the pale disc
  // at 0 and the dark holes at 0.004. Faces in one plane would flicker.
  const Model slot = Model(Torus(kZero, 0.113f, 0.014f, color))
                         .Add(Cylinder({0, -0.008f, 0}, 0.11f, 0.016f, Lighter(color, 0.65f), 0))
                         .AddPair(Cylinder({0.04f, -0.004f, 0}, 0.021f, 0.016f, kInk, 0));
  for (int i = 0; i < slots; ++i) strip.Add(slot.WithDetail(0.6f), {SlotX(i, slots), kStripHeight, 0});
  // The cord is laid out from here, so it moves outwards as slots are added. It starts 0.02 inside
  // the strip, which leaves no gap.
  const float end = width / 2;
  return strip.Shadow({0, 0, -0.04f}, {end * 1.2f, 0.34f})
      .Add(Model(Tube({{end - 0.02f, 0.05f, 0},
                       {end + 0.16f, 0.03f, 0.05f},
                       {end + 0.12f, 0.03f, 0.42f},
                       {end + 0.5f, 0.03f, 0.8f},
                       {end + 1.4f, 0.03f, 0.9f}},
                      0.03f, kWhite)));
}

Model SafetyCap(Color color) {
  // Upright, so that its lock faces whoever looks at the strip.
  return Model(Cylinder({0, 0.042f, 0}, 0.1f, 0.075f, color, 0.03f))
      .Add(Box({0, 0.095f, 0.02f}, {0.15f, 0.06f, 0.05f}, Lighter(color, 0.25f), 0.022f))
      .Sticker(Artwork(128, 128).Circle({64, 64}, 62, kWhite).Emoji("🔒", {64, 66}, 100),
               {0, 0.055f, -0.102f}, 0.11f);
}

Model Rocker(Color color, Finish finish) {
  return Model(Box(kZero, {0.17f, 0.05f, 0.075f}, color, 0.02f), finish);
}

Model DeskCorner(int variant, float buntingHeight, bool night, float girlX) {
  using namespace Props;
  // The room and the table are doubled when they are added. The table's size is therefore halved
  // first, and the room is shifted so that a point at `kWallZ` in its own units ends up at
  // `kWall`.
  constexpr float kScale = 2;
  constexpr Vec3 kDesk{2.36f, kDeskHeight, kDeskBack - kDeskFront};
  constexpr float kWall = kDeskBack + 0.85f;
  constexpr Vec3 kWallLeft{-0.85f, 2.2f, kWall};
  constexpr Vec3 kWallRight{0.85f, 2.2f, kWall};
  const Theme& theme = RoomTheme(variant);
  Model corner =
      Model()
          .Add(EmptyRoom(variant), {0, 0, kWall - kWallZ * kScale}, kZero, kScale)
          .Add(Table(kDesk / kScale, variant % 2 == 0 ? kPine : Lighter(theme.furniture, 0.3f),
                     theme.furniture)
                   .WithDetail(1.5f),
               {0, 0, kDeskFront + kDesk.z / 2}, kZero, kScale)
          .Add(Model().Add(Box({0, kDesk.y / 2 - 0.02f, kDeskBack - 0.08f},
                               {kDesk.x - 0.2f, kDesk.y - 0.04f, 0.04f}, kWhite, 0),
                           Tiled(Stripes(Lighter(theme.wall, 0.7f), Lighter(theme.wall, 0.55f)), 0.3f),
                           Finishes::kWall))
          .Add(Rug({1.25f, 0.62f}, Lighter(theme.furniture, 0.2f)), {0, -0.012f, -0.2f}, kZero, kScale)
          .Add(Bunting(3.6f, 0.25f), {0, buntingHeight, kWall});
  // Each room has its own things on the wall, and its own toys left on the floor beside the desk.
  const auto dress = [&](const Model& left, const Model& right, const Model& toy, const Model& other) {
    // A piece less than 0.55 from her moves to 0.72 from her, on the side towards the middle. With
    // `girlX` at 0.6, the right piece goes from 0.85 to -0.12 and the left one stays at -0.85.
    const auto clearOfHer = [girlX](Vec3 at) {
      return std::abs(at.x - girlX) < 0.55f ? WithX(at, girlX - Sign(girlX) * 0.72f) : at;
    };
    corner.Add(left, clearOfHer(kWallLeft))
        .Add(right, clearOfHer(kWallRight))
        .Add(toy.FittedTo(0.56f).Grounded(), {-0.7f, 0, 0.5f}, {0, 30, 0})
        .Add(other.FittedTo(0.56f).Grounded(), {0.74f, 0, 0.48f}, {0, 20, 0});
  };
  switch (variant % kRoomVariants) {
    case 0:
      dress(PictureFrame("🌈", 0.4f), Clock(theme.accent), Ball(theme.accent), BookStack(variant));
      break;
    case 1:
      dress(Window({0.34f, 0.42f}, kClear, night ? Hour::Night : Hour::Day),
            PictureFrame("🦋", 0.36f, kWhite, Lighter(kMint, 0.5f)), Teddy(), StackingRings());
      break;
    case 2:
      // This room has a window only at night; by day a picture hangs in its place.
      dress(Clock(theme.accent),
            night ? Window({0.38f, 0.46f}, kClear, Hour::Night)
                  : PictureFrame("🐳", 0.4f, kCream, Lighter(kBlue, 0.6f)),
            Duck(), Ball(kPink));
      break;
    case 3:
      dress(PictureFrame("🚀", 0.36f, kWhite, Lighter(kViolet, 0.6f)),
            Window({0.34f, 0.42f}, kClear, night ? Hour::Night : Hour::Day), Rocket(theme.accent),
            Ball(kYellow));
      break;
    default:
      dress(PictureFrame("🌻", 0.36f, kCream, Lighter(kYellow, 0.6f)), Clock(theme.accent),
            Plant(theme.accent), BookStack(variant));
      break;
  }
  return corner;
}

Model FloorToys(int variant, float spread) {
  using namespace Props;
  const Theme& theme = RoomTheme(variant);
  Model toys;
  const std::array<Color, 2> blocks{theme.accent, ToyColor(variant + 1)};
  // With a spread of 1, the blocks stand at x = -1 and x = -0.83, turned by 15 and 40 degrees.
  for (int i = 0; i < 2; ++i) {
    toys.Add(ToyBlock(blocks[i], i == 0 ? "A" : "B").FittedTo(0.15f).Grounded(),
             {-spread + 0.17f * static_cast<float>(i), 0, -0.03f * static_cast<float>(i)},
             {0, 15.0f + 25 * static_cast<float>(i), 0});
  }
  if (variant % 2 == 0) {
    // The quarter turn about z lays the book flat, and 0.02 is half its thickness of 0.04.
    toys.Add(Book(ToyColor(variant + 2), {0.04f, 0.26f, 0.19f}), {spread, 0.02f, 0}, {0, 70, 90});
  } else {
    for (int i = 0; i < 3; ++i) {
      // The crayons lie at 0.06 before the spread and at 0.01 and 0.08 past it, turned by 60, 80
      // and 100 degrees.
      const float step = static_cast<float>(i);
      toys.Add(Crayon(ToyColor(variant + i)), {spread - 0.06f + 0.07f * step, 0, 0.02f - 0.05f * step},
               {0, 60.0f + 20 * step, 0}, 2.4f);
    }
  }
  return toys;
}

}  // namespace Hometide::PlugIn
