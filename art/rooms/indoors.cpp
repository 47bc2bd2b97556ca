/*
 * Composes whole rooms from props, all set against a single back wall. A furnished room looks up
 * its theme, starts from RoomShell, stands furniture along the wall and then puts smaller things
 * on the heights that Stand returns. Any integer works as a variant, because the lookups wrap it
 * into range. The kitchen, living room and hair corner also take an hour, and their one-argument
 * forms mean day. Nothing is kept between calls but the constant theme table.
 */
#include <array>

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Art {
namespace {

using namespace Props;

constexpr float kRoomWidth = 16;
constexpr float kWallHeight = 9;
constexpr float kFloorDepth = 12;

// In C++ the remainder of a negative number is negative, so the count is added and the remainder
// taken again. With five variants, 7 gives 2 and -1 gives 4.
int Wrapped(int variant) { return (variant % kRoomVariants + kRoomVariants) % kRoomVariants; }

// Callers name T themselves, since it can't be deduced from a braced list. Give one choice for
// each variant: a shorter list still compiles and fills the rest with empty values, which are null
// for `const char*`.
template <class T>
T Pick(int variant, const std::array<T, kRoomVariants>& choices) {
  return choices[Wrapped(variant)];
}

// The z used here is the front face of the wall that RoomShell builds, so a prop placed with it
// touches the wallpaper.
Vec3 OnWall(float x, float y) { return {x, y, kWallZ}; }

/// Stands a prop on the floor with its back to the wall, and returns the middle of its top.
Vec3 Stand(Model& room, const Model& prop, float x) {
  // The gap of 0.04 clears the skirting board, which stands 0.035 out from the wall. A prop whose
  // bounds reach z 0.3 gets its origin 0.34 in front of the wall. The point returned keeps that
  // origin in x and z, and its height is read before grounding, so it suits props modelled with
  // their foot at y 0.
  const Vec3 place(x, 0, kWallZ - 0.04f - prop.Bounds().max.z);
  room.Add(prop.Grounded(), place);
  return WithY(place, prop.Bounds().max.y);
}

/// A soft round of warm lamplight, `size` across, to lay on a wall or a floor in a room at night.
Model WarmGlow(float size) {
  Artwork glow(128, 128);
  // The gradient reaches full transparency exactly at the rim of the circle, so the glow has no
  // visible outline on the wall.
  glow.Svg(
      "<radialGradient id='g'><stop stop-color='#FFD98A' stop-opacity='.55'/><stop offset='.45' "
      "stop-color='#FFD98A' stop-opacity='.28'/><stop offset='1' stop-color='#FFD98A' stop-opacity='0'/>"
      "</radialGradient><circle cx='64' cy='64' r='64' fill='url(#g)'/>");
  return Model().Card(glow, kZero, size);
}

/// A string of lit bulbs that sags between two points on the wall, each bulb with its glow.
Model FairyLights(Vec2 from, Vec2 to, float sag, int bulbs) {
  const Model bulb(Sphere(kZero, 0.04f, Lighter(kButter, 0.5f)), Finishes::kEmissive);
  const Color wire = Darker(kSage, 0.3f);
  Model lights;
  // The factor 4t(1 - t) is 0 at both ends and 1 in the middle, so `sag` is the drop at the
  // middle. From 2.26 with a sag of 0.16, the wire's lowest point is at 2.10.
  const auto at = [&](float t) {
    const Vec2 point = from + (to - from) * t;
    return OnWall(point.x, point.y - sag * 4 * t * (1 - t)) + kBack * 0.09f;
  };
  constexpr int kPieces = 12;
  // The curve is drawn as twelve straight boxes, each turned to the slope between its two points.
  // The extra 0.01 of length makes neighbours overlap, so no cracks open at the bends.
  for (int i = 0; i < kPieces; ++i) {
    const Vec3 a = at(static_cast<float>(i) / kPieces), b = at(static_cast<float>(i + 1) / kPieces);
    lights.Add(Box((a + b) / 2.0f, {Length(b - a) + 0.01f, 0.012f, 0.012f}, wire)
                   .TurnedAbout((a + b) / 2.0f, {0, 0, glm::degrees(std::atan2(b.y - a.y, b.x - a.x))}));
  }
  for (int i = 0; i < bulbs; ++i) {
    // The half step keeps bulbs off the fixing points: nine bulbs run from t 0.056 to 0.944. Each
    // hangs a little below the wire, while its glow lies flat, 0.01 in front of the wall, so the
    // two surfaces don't coincide.
    const Vec3 point = at((i + 0.5f) / bulbs) + kDown * 0.035f;
    lights.Add(Model(bulb), point).Add(WarmGlow(0.3f), WithZ(point, kWallZ - 0.01f));
  }
  return lights;
}

/// Hangs a shelf with things spread along it.
void AddShelf(Model& room, Vec2 at, float width, const std::vector<Model>& things) {
  room.Add(Shelf(width), OnWall(at.x, at.y));
  // Each thing gets the middle of an equal share of the shelf. Three things on a width of 0.9
  // stand at -0.276, 0 and 0.276 from its centre; the factor 0.92 keeps the outer ones from the
  // ends. They aren't grounded here, so their origin must be at their foot.
  for (size_t i = 0; i < things.size(); ++i) {
    room.Add(things[i],
             OnWall(at.x + ((i + 0.5f) / things.size() - 0.5f) * width * 0.92f, at.y) + kBack * 0.12f);
  }
}

/// Covers the lower wall up to a rail.
void AddDado(Model& room, const Print& print, float height) {
  // The panel is centred on the wall's face and so stands out by 0.01, enough to cover the
  // wallpaper. The rail stands out by 0.03 and hides the panel's top edge.
  room.Add(Model().Add(Box(OnWall(0, height / 2), {kRoomWidth, height, 0.02f}, kWhite, 0), print,
                       Finishes::kWall))
      .Add(Model(Box(OnWall(0, height), {kRoomWidth, 0.05f, 0.06f}, kWhite, 0.02f), Finishes::kWall));
}

Print Floorboards(int variant) { return Tiled(Planks(RoomTheme(variant).floor), 1.7f); }

Print FloorTiles(Color color) { return Tiled(Checks(kCream, Lighter(Darker(color, 0.12f), 0.35f)), 0.9f); }

}  // namespace

// The table is static, so the reference stays valid for the whole run and callers may hold on to
// it.
const Theme& RoomTheme(int variant) {
  static constexpr std::array<Theme, kRoomVariants> kThemes{{
      {Hex(0x9FE0DE), Hex(0xF3D3A2), Hex(0xFFB3C1), kPink},
      {Hex(0xFFEBAE), Hex(0xEBC08E), Hex(0x8FD8CE), kTeal},
      {Hex(0xCFC4F6), Hex(0xF6DCB6), Hex(0xFFDC8A), kOrange},
      {Hex(0xFFC9D2), Hex(0xF0CFA8), Hex(0xA5D2F7), kBlue},
      {Hex(0xB0DAF8), Hex(0xEEC796), Hex(0xC3B4F7), kViolet},
  }};
  return kThemes[Wrapped(variant)];
}

// The variant sets the colours and `pattern` the motif, so rooms of one variant can differ: for
// variant 0 the child's room passes 2 and gets stars, while the living room passes 3 and gets
// flowers. Both wrap, and the default case is the hearts.
Print Wallpaper(int variant, int pattern) {
  const Color wall = RoomTheme(variant).wall;
  const Color pale = Lighter(wall, 0.26f);
  switch (Wrapped(pattern)) {
    case 0: return Tiled(Stripes(wall, Lighter(wall, 0.17f)), 0.36f);
    case 1: return Tiled(Dots(wall, pale, 0.08f), 0.42f);
    case 2: return Tiled(Motifs(wall, Rounded(StarOutline(0.13f), 0.02f), pale), 0.55f);
    case 3: return Tiled(Motifs(wall, FlowerOutline(0.11f), pale), 0.55f);
    default: return Tiled(Motifs(wall, HeartOutline(0.19f), pale), 0.5f);
  }
}

// This takes a colour instead of a variant, so a wall can leave the themes behind. Pattern 0 has
// no case of its own and gets the default, plain tiles.
Print KitchenWall(Color wall, int pattern) {
  switch (Wrapped(pattern)) {
    case 1: return Tiled(Stripes(wall, Lighter(wall, 0.35f)), 0.3f);
    case 2: return Tiled(Bricks(Lighter(wall, 0.25f), kCream), 0.6f);
    case 3: return Tiled(Motifs(wall, FlowerOutline(0.12f), Lighter(wall, 0.4f)), 0.42f);
    case 4: return Tiled(Dots(wall, Lighter(wall, 0.45f), 0.1f), 0.3f);
    default: return Tiled(Tiles(wall, kCream), 0.34f);
  }
}

// As in KitchenWall, pattern 0 falls to the default, here a check tinted with the wall colour.
Print KitchenFloor(const Theme& theme, int pattern) {
  switch (Wrapped(pattern)) {
    case 1: return Tiled(Planks(theme.floor), 1.1f);
    case 2: return Tiled(Tiles(Lighter(theme.furniture, 0.55f), kCream), 0.6f);
    case 3: return Tiled(Planks(Lighter(theme.floor, 0.2f)), 0.9f);
    case 4: return Tiled(Checks(kCream, Lighter(theme.accent, 0.6f)), 0.6f);
    default: return Tiled(Checks(kCream, Lighter(theme.wall, 0.2f)), 0.5f);
  }
}

// The other helpers rely on these positions: the wall's face lies exactly at kWallZ and the
// floor's top at y 0. The floor ends at the wall and runs 12 towards -z; there are no side walls.
// The skirting board starts at y -0.03, below the floor, so no slit shows under it.
Model RoomShell(const Print& wallpaper, const Print& flooring) {
  return Model()
      .Add(Box({0, kWallHeight / 2, kWallZ + 0.05f}, {kRoomWidth, kWallHeight, 0.1f}, kWhite, 0), wallpaper,
           Finishes::kWall)
      .Add(Box({0, -0.05f, kWallZ - kFloorDepth / 2}, {kRoomWidth, 0.1f, kFloorDepth}, kWhite, 0), flooring,
           Finishes::kFloor)
      .Add(Box(OnWall(0, 0.05f), {kRoomWidth, 0.16f, 0.07f}, kWhite, 0.025f), Finishes::kWall);
}

Model EmptyRoom(int variant) { return RoomShell(Wallpaper(variant, variant), Floorboards(variant)); }

Model Kitchen(int variant) { return Kitchen(variant, Hour::Day); }

Model Kitchen(int variant, Hour hour) {
  const Theme& theme = RoomTheme(variant);
  Model room = RoomShell(Wallpaper(variant, 0), FloorTiles(theme.wall));
  AddDado(room, Tiled(Tiles(kCream, Lighter(theme.wall, 0.3f)), 0.32f), 1.2f);

  Stand(room, Fridge(Lighter(theme.furniture, 0.55f)), -1.15f);
  // The tops of the counters and the stove are kept, so what stands on them follows if a piece is
  // moved or resized.
  const Vec3 counter = Stand(room, Counter({1.44f, 0.8f, 0.55f}, theme.furniture), -0.06f);
  const Vec3 stove = Stand(room, Stove(), 0.98f);
  const Vec3 sideCounter = Stand(room, Counter({1, 0.8f, 0.55f}, theme.furniture), 1.8f);
  Stand(room, Plant(theme.accent).Scaled(1.4f), -1.95f);
  room.Add(Basin().Grounded(), counter + Vec3(0.06f, 0, 0))
      .Add(FruitBowl(theme.accent).Grounded(), counter + Vec3(-0.48f, 0, -0.05f), kZero, 1.15f)
      .Add(Mug(kYellow).Grounded(), counter + Vec3(0.52f, 0, -0.1f), kZero, 1.3f)
      .Add(CookingPot(theme.accent), stove + Vec3(-0.08f, 0, -0.08f), kZero, 1.15f)
      .Add(Teapot(kYellow).Grounded(), sideCounter, kZero, 1.3f)
      .Add(Window({0.85f, 0.85f}, theme.accent, hour), OnWall(0, 1.82f))
      .Add(WallCupboard({0.8f, 0.62f, 0.3f}, theme.furniture), OnWall(1.22f, 1.92f))
      .Add(Clock(theme.accent), OnWall(-1.1f, 2.05f))
      .Add(Bunting(3.6f, 0.32f), OnWall(0, 3.2f));
  // These two have fixed coordinates and follow nothing. Move the jar along with the fridge at x
  // -1.15, and the cactus with the cupboard at 1.22.
  return room.Add(Jar(kOrange, kCream), {-1.22f, 1.55f, 1.65f}, kZero, 1.2f)
      .Add(Cactus(kYellow), {1.05f, 2.25f, 1.8f}, kZero, 1.2f);
}

Model ChildRoom(int variant) {
  const Theme& theme = RoomTheme(variant);
  Model room = RoomShell(Wallpaper(variant, variant + 2), Floorboards(variant));
  // The bed is scaled along its own axes and then turned to lie along the wall. Both must happen
  // before Stand, which measures the finished shape to find its distance from the wall.
  Stand(room, Bed(theme.accent).Scaled({0.82f, 1, 0.88f}).Turned({0, -90, 0}), -0.6f);
  const Vec3 dresser = Stand(room, Dresser({0.8f, 0.78f, 0.45f}, theme.accent), 0.85f);
  AddShelf(room, {0.85f, 1.6f}, 0.9f, {Books(4, variant), Rocket(), Cactus(kYellow)});
  return room.Add(Teddy().Grounded(), {-0.5f, 0.44f, 1.62f}, {0, -8, 0}, 1.15f)
      .Add(Lamp(kButter, 0.45f).Grounded(), dresser + Vec3(0.2f, 0, 0))
      .Add(StackingRings().Grounded(), dresser + Vec3(-0.18f, 0, -0.05f), kZero, 1.15f)
      .Add(Ball(kRed).Grounded(), {0.3f, 0, 1.4f})
      .Add(Plant(theme.accent).Grounded(), {1.9f, 0, 1.6f}, kZero, 1.3f)
      .Add(Window({0.85f, 0.95f}, theme.furniture), OnWall(-0.55f, 1.72f))
      .Add(PictureFrame(Pick<const char*>(variant, {"🌈", "🦄", "🐱", "🐳", "🦋"}), 0.42f),
           OnWall(0.85f, 2.3f))
      .Add(Bunting(3.6f, 0.32f), OnWall(0, 3.2f))
      .Add(Rug({2.2f, 1.9f}, theme.wall), {0, 0, -0.1f});
}

Model Bathroom(int variant) {
  const Theme& theme = RoomTheme(variant);
  Model room = RoomShell(Tiled(Dots(Lighter(theme.wall, 0.4f), Lighter(theme.wall, 0.7f), 0.1f), 0.5f),
                         Tiled(Tiles(Lighter(theme.furniture, 0.6f), kWhite), 0.9f));
  AddDado(room, Tiled(Tiles(theme.wall, kWhite), 0.44f), 1.32f);
  const Vec3 bath = Stand(room, Bathtub(theme.furniture), -0.72f);
  const Vec3 counter = Stand(room, Counter({0.95f, 0.72f, 0.5f}, theme.furniture, kWhite), 0.72f);
  Stand(room, Toilet(theme.furniture), 1.8f);
  AddShelf(room, {-0.8f, 1.62f}, 0.85f,
           {Bottle(kPink).Scaled(1.3f), Bottle(kYellow), Cactus(theme.accent).Scaled(1.2f)});
  // Stand returns the top of the bathtub's bounds, which is the foam at about 0.745. The duck
  // would hover there, so its height is set to 0.55, just above the filling at 0.52.
  return room.Add(Duck(), WithY(bath, 0.55f) + Vec3(0.03f, 0, -0.12f), {0, -20, 0}, 1.9f)
      .Add(Basin().Grounded(), counter)
      .Add(Toothbrushes(theme.accent).Grounded(), counter + Vec3(0.35f, 0, 0), kZero, 1.25f)
      .Add(Bottle(kGreen).Grounded(), counter + Vec3(-0.35f, 0, 0.03f))
      .Add(Mirror({0.66f, 0.86f}, kYellow), OnWall(0.72f, 1.62f) + kBack * 0.03f)
      .Add(TowelRail(theme.accent), OnWall(-0.2f, 1.18f), kZero, 0.85f)
      .Add(PictureFrame(Pick<const char*>(variant, {"🐳", "🐠", "⛵", "🐙", "🐚"}), 0.42f, kWhite),
           OnWall(-0.75f, 2.35f))
      .Add(Window({0.6f, 0.5f}, kClear), OnWall(0.4f, 2.65f))
      .Add(Rug({1.7f, 1.2f}, theme.wall), {0, 0, 0});
}

Model LivingRoom(int variant) { return LivingRoom(variant, Hour::Day); }

Model LivingRoom(int variant, Hour hour) {
  const Theme& theme = RoomTheme(variant);
  const bool night = hour == Hour::Night;
  Model room = RoomShell(Wallpaper(variant, variant + 3), Floorboards(variant));
  AddDado(room, Tiled(Stripes(kCream, Darker(kCream, 0.08f), 0.08f), 0.2f), 0.95f);
  Stand(room, Sofa(Lerp(theme.furniture, theme.accent, 0.25f), kYellow, 1.6f), -0.1f);
  // At night a glow is laid on the wall at this same x of -1.15, and another at the pendant lamp's
  // -0.55. Moving a lamp means moving its glow too.
  Stand(room, Lamp(kButter, 1.5f), -1.15f);
  Stand(room, Plant(theme.accent).Scaled(1.5f), -1.8f);
  // Only x and z of the returned point are wanted; the height becomes that of the lowest board.
  // With a step of 0.42 the rows lie at 0.06, 0.48, 0.90 and 1.32, the last being the top of the
  // bookcase. Changing its height means changing this step.
  const Vec3 foot =
      WithY(Stand(room, Bookcase({0.75f, 1.32f, 0.32f}, 3, kCream, theme.furniture), 1.18f), 0.06f);
  const auto board = [&](int row, float x) { return foot + Vec3(x, row * 0.42f, -0.03f); };
  room.Add(Books(7, variant), board(0, -0.06f), kZero, 1.2f)
      .Add(BookStack(variant + 2), board(1, -0.13f), kZero, 1.15f)
      .Add(Cactus(kYellow), board(1, 0.17f), kZero, 1.15f)
      .Add(Books(5, variant + 3), board(2, -0.13f), kZero, 1.2f)
      .Add(FlowerVase(theme.accent), board(3, -0.1f), kZero, 1.2f)
      .Add(PendantLamp(theme.accent), {-0.55f, 2.6f, 1.4f})
      .Add(Rug({2.3f, 1.9f}, Lighter(theme.furniture, 0.15f)), {0, 0, -0.1f});
  const Model picture =
      PictureFrame(Pick<const char*>(variant, {"🌻", "⛵", "🌳", "🐶", "🌷"}), 0.58f, kOak, kCream);
  // Day ends here with the picture over the sofa. Night needs that stretch of wall for its window
  // and hangs the same picture at x 1.05.
  if (!night) {
    return room.Add(picture, OnWall(-0.35f, 1.68f))
        .Add(PictureFrame("🏡", 0.36f, kWhite), OnWall(0.3f, 1.55f))
        .Add(Clock(theme.accent), OnWall(0.42f, 2.12f));
  }
  // At bedtime the curtains are open on the dark garden over the sofa, the pictures move aside, and the lamps
  // are lit, each with its warm pool on the wall.
  return room.Add(Window({0.95f, 0.85f}, theme.accent, hour), OnWall(0, 1.88f))
      .Add(picture, OnWall(1.05f, 1.78f))
      .Add(Clock(theme.accent), OnWall(-0.78f, 2.18f))
      .Add(WarmGlow(1.5f), OnWall(-1.15f, 1.55f) + kBack * 0.01f)
      .Add(WarmGlow(1.1f), OnWall(-0.55f, 2.5f) + kBack * 0.01f)
      .Add(FairyLights({-0.74f, 2.26f}, {0.74f, 2.26f}, 0.16f, 9));
}

Model HairCorner(int variant) { return HairCorner(variant, Hour::Day); }

Model HairCorner(int variant, Hour hour) {
  const Theme& theme = RoomTheme(variant);
  const bool night = hour == Hour::Night;
  Model room = RoomShell(Wallpaper(variant, variant), FloorTiles(theme.furniture));
  const Vec3 table = Stand(room, Counter({1.9f, 0.68f, 0.48f}, theme.furniture, kWhite), 0);
  Stand(room, Plant(theme.accent).Scaled(1.3f), -1.35f);
  Stand(room, Stool(theme.accent), 1.3f);
  // At bedtime a window over the table looks out on the dark garden in place of the mirror, with a string of
  // lit bulbs across its top.
  if (night) {
    room.Add(Window({0.85f, 0.8f}, kClear, hour), OnWall(0, 1.86f))
        .Add(WarmGlow(2.2f), OnWall(0, 1.86f) + kBack * 0.01f)
        .Add(FairyLights({-0.62f, 2.24f}, {0.62f, 2.24f}, 0.15f, 8));
  } else {
    room.Add(Mirror({1.2f, 1.4f}, theme.furniture).WithDetail(3), OnWall(0, 1.5f));
    const Model bulb(Sphere(kZero, 0.05f, Lighter(kButter, 0.5f)), Finishes::kEmissive);
    // Nine bulbs, 27 degrees apart, run from -108 to 108 degrees and leave the bottom of the
    // mirror open. The top one is at 1.63 + 0.565 = 2.195, right at the mirror's upper edge of
    // 2.2.
    for (int i = -4; i <= 4; ++i)
      room.Add(bulb, OnWall(0, 1.63f) + Euler(0, 0, i * 27) * Vec3(0, 0.565f, -0.06f));
  }
  // The bows hang at 1.85, 1.6 and 1.35, tilted by -12, 0 and 12 degrees, in front of the white
  // strip added below at the same x.
  for (int i = 0; i < 3; ++i)
    room.Add(Bow(ToyColor(variant + i)), OnWall(-0.95f, 1.85f - i * 0.25f) + kBack * 0.03f,
             {0, 0, i * 12.0f - 12}, 1.7f);
  AddShelf(room, {1.02f, 1.3f}, 0.55f, {Bottle(kPink).Scaled(1.2f), Bottle(kTeal), Jar(kViolet, kWhite)});
  AddShelf(room, {1.02f, 1.8f}, 0.55f, {Cactus(theme.accent), Bottle(kYellow).Scaled(1.2f)});
  return room.Add(Model(Box(OnWall(-0.95f, 1.6f), {0.05f, 0.85f, 0.02f}, kWhite)))
      .Add(FlowerVase(theme.accent).Grounded(), table + Vec3(-0.75f, 0, 0), kZero, 1.15f)
      .Add(Hairbrush(kYellow), table + Vec3(0.42f, 0, -0.1f), {0, -60, 0}, 1.3f)
      .Add(Bunting(3.6f, 0.32f), OnWall(0, 3))
      .Add(Rug({1.7f, 1.5f}, theme.wall), kZero);
}

}  // namespace Hometide::Art
