/*
 * Lays out the puzzles in which crooked things are put straight. Each builder sets up a view and a
 * backdrop, then appends things at their straight positions and gives some of them a disorder; the
 * rest are straight from the start. Several builders pick the crooked ones by index afterwards, so
 * the order of appending decides which thing is meant. Levels hands out the builders themselves,
 * so a level's models are made when its entry is called.
 */
#include "minigames/household/make_it_perfect/levels.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "minigames/household/make_it_perfect/props.h"

namespace Hometide::MakeItPerfect {

using namespace Art;

namespace {

constexpr Color kRainbow[] = {kRed, kOrange, kYellow, kGreen, kTeal, kBlue, kViolet};

Disorder Tilted(float degrees, Vec3 offset = kZero) { return {offset, {0, 0, degrees}}; }

Level PictureWall() {
  Level level{.view = {.lookAt = {0, 1.4f, kWallZ}, .width = 1.85f, .pitch = 8}, .backdrop = EmptyRoom(0)};
  level.backdrop.Add(Props::Sofa(kViolet, kYellow, 1.6f).Grounded(), {0, 0, 1.55f})
      .Add(Props::Rug({2, 1.3f}, kRose), {0, 0, 0.7f})
      .Add(Props::Bunting(2.4f, 0.22f), {0, 2.85f, kWallZ});
  const char* pictures[] = {"🐶", "🌻", "🐱", "⛵", "🌈", "🦋"};
  for (int i = 0; i < 6; ++i) {
    const int row = i / 3, column = i % 3;
    level.things.push_back({Props::PictureFrame(pictures[i], 0.44f, ToyColor(i), kCream),
                            {(column - 1) * 0.57f, 2.14f - row * 0.6f, kWallZ}});
  }
  level.things[0].disorder = Tilted(-19);
  level.things[4].disorder = Tilted(24);
  level.onlooker = {{.who = Who::Girl}, {0.3f, 0.42f, 1.38f}, 190, true};
  return level;
}

Level BirthdayCake() {
  // The height is that of the platter's top, 0.022 in its profile, so the slices rest on it while
  // WithY puts the platter itself on the table.
  constexpr Vec3 kCake{0, 0.022f, 0.06f};
  Level level{.view = {.lookAt = {0, 0.05f, 0}, .width = 1.08f, .pitch = 56},
              .backdrop = TableTop(TableKind::Gingham, 4, {0.9f, 1.3f})};
  level.backdrop.Add(Platter(0.43f, kTeal).Grounded(), WithY(kCake, 0));
  for (int i = 0; i < kCakeSlices; ++i)
    level.things.push_back({CakeSlice(0.33f), kCake, {}, {0, i * 360.0f / kCakeSlices, 0}});
  level.things[1].disorder = {{0.09f, 0, 0.06f}, {0, -6, 0}};
  level.things[3].disorder = {{-0.03f, 0, -0.15f}, {0, -14, 0}};
  for (int i = 0; i < 4; ++i)
    level.things.push_back({Cupcake(kRainbow[i * 2]), {i * 0.21f - 0.315f, 0, -0.56f}});
  // The cupcakes follow the slices in things, so this is the last of the four, tipped over on its
  // side.
  level.things[kCakeSlices + 3].disorder = {{-0.07f, 0.055f, -0.02f}, {0, 50, -100}, 0.08f};
  return level;
}

Level PencilTin() {
  Level level{.view = {.lookAt = {0, 0, 0.035f}, .width = 1, .pitch = 70},
              .backdrop = TableTop(TableKind::Wood, 1, {0.9f, 1.04f})};
  level.backdrop.Add(Tin({0.8f, 0.92f}, kNavy).Grounded(), {0, 0, -0.04f});
  // The floor of the tin is 0.022 thick and a pencil's barrel has a radius of 0.043, which gives
  // the height of 0.065.
  for (int i = 0; i < 7; ++i)
    level.things.push_back({FatPencil(kRainbow[i]), {(i - 3) * 0.1f, 0.065f, 0.04f}});
  // Raised by about the thickness of a barrel, to lie across its neighbours instead of through
  // them.
  level.things[1].disorder = {{0.02f, 0.085f, 0.08f}, {0, -24, 0}, 0.03f};
  // In its place but pointing the other way. Pencils lie 0.1 apart and are up to 0.09 thick, so it
  // needs the high hop to swing round above the others.
  level.things[3].disorder = {{0, 0, 0}, {0, 179, 0}, 0.3f};
  level.things[5].disorder = {{-0.01f, 0.085f, 0.02f}, {0, 21, 0}, 0.03f};
  for (int i = 0; i < 3; ++i)
    level.things.push_back({Props::Eraser().FittedTo(0.19f), {(i - 1) * 0.23f, 0.022f, -0.385f}});
  level.things[7].disorder = {{0, 0.03f, -0.04f}, {0, 50, 0}, 0.05f};
  return level;
}

Level ChestOfDrawers() {
  constexpr Vec3 kChest{0.2f, 0, 1.7f};
  Level level{.view = {.lookAt = {-0.1f, 1.14f, 1.5f}, .width = 1.8f, .pitch = 17, .yaw = 14},
              .backdrop = EmptyRoom(2)};
  level.backdrop.Add(Chest().Grounded(), kChest)
      .Add(Props::Rug({2, 1.2f}, kButter), {0, 0, 0.85f})
      .Add(Props::Bunting(3, 0.25f), {0.1f, 2.55f, kWallZ})
      // Toys left out on the rug, seen on a tall screen.
      .Add(Props::Ball(kBlue).Grounded(), {0.36f, 0, 0.5f}, kZero, 0.9f)
      .Add(Props::StackingRings().Grounded(), {-0.12f, 0, 0.42f}, kZero, 1.1f);
  for (int i = 0; i < 4; ++i) level.things.push_back({Drawer(kRainbow[6 - i * 2]), kChest + DrawerPlace(i)});
  level.things[0].disorder = {{0, 0, -0.3f}};
  level.things[2].disorder = {{0, 0, -0.24f}, {0, 0, 4}};
  const Vec3 top = kChest + kUp * kChestSize.y;
  level.things.push_back(
      {Props::Teddy().Scaled(1.15f), top + Vec3(-0.22f, 0, -0.03f), Tilted(78, {0.16f, 0.14f, 0})});
  level.things.push_back({Props::Lamp(kPink, 0.5f), top + Vec3(0.3f, 0, 0)});
  level.things.push_back(
      {Props::PictureFrame("🦄", 0.42f, kTeal, kCream), {0.36f, 1.8f, kWallZ}, Tilted(-22)});
  level.things.push_back(
      {Props::PictureFrame("🐳", 0.42f, kOrange, kCream), {-0.28f, 1.8f, kWallZ}, Tilted(28)});
  level.onlooker = {{.who = Who::Girl, .outfit = 2}, {-0.56f, 0, 1.2f}, 165};
  return level;
}

Level GardenFence() {
  constexpr float kFenceZ = 0.9f;
  // The garden's apple tree stands off to the right, clear of the buttons.
  Level level{.view = {.lookAt = {0, 0.85f, 0.6f}, .width = 1.9f, .pitch = 17},
              .backdrop = Model().Add(Garden(0), {0.8f, 0, 0.6f})};
  level.backdrop.Add(FenceRails(3), {0, 0, kFenceZ + 0.05f})
      .Add(Model(Cylinder({0, 0.7f, 0}, 0.04f, 1.4f, kOak), Finishes::kWood), {-0.45f, 0, kFenceZ + 0.2f});
  for (int i = 0; i < 9; ++i)
    level.things.push_back({Picket(kRainbow[i % 7]), {(i - 4) * 0.235f, 0, kFenceZ}});
  // Neighbouring pickets are only 0.235 - 0.19 = 0.045 apart, so a leaning one would cut through
  // them. It comes forward by 0.06, more than its depth of 0.05.
  level.things[1].disorder = Tilted(-20, {0, 0.02f, -0.06f});
  // Pulled straight up. A picket reaches 0.3 below the ground, so at 0.26 its foot is still
  // hidden.
  level.things[4].disorder = Tilted(0, {0, 0.26f, 0});
  level.things[6].disorder = Tilted(17, {0.04f, 0.02f, -0.06f});
  for (int i = 0; i < 4; ++i) level.things.push_back({FlowerPot(kPink), {(i - 1.5f) * 0.41f, 0, -0.4f}});
  // The nine pickets took 0 to 8, so 9 and 11 are the first and third pots.
  level.things[9].disorder = {{-0.02f, 0.09f, -0.14f}, {0, 40, -80}, 0.1f};
  level.things[11].disorder = {{-0.1f, 0.09f, -0.16f}, {0, 40, -80}, 0.1f};
  // The post in the backdrop is 1.4 high, so the house sits 0.04 down over its top. Only the house
  // is crooked.
  level.things.push_back({BirdHouse(), {-0.45f, 1.36f, kFenceZ + 0.2f}, Tilted(32)});
  level.onlooker = {{.who = Who::Father}, {0.42f, 0, 1.5f}, 190};
  return level;
}

Level ToyShelves() {
  constexpr Vec3 kCase{0, 0, 1.8f};
  constexpr Vec3 kSize{1.26f, 1.78f, 0.34f};
  Level level{.view = {.lookAt = {0, 1, 1.65f}, .width = 1.45f, .pitch = 9}, .backdrop = EmptyRoom(3)};
  level.backdrop.Add(Props::Bookcase(kSize, 4, kCream, kSky).Grounded(), kCase)
      .Add(Model(Box(kZero, {kSize.x - 0.08f, kSize.y - 0.08f, 0.01f}, kSky, 0), Finishes::kWall),
           kCase + Vec3(0, kSize.y / 2, 0.125f))
      .Add(Props::Rug({1.7f, 1}, kMint), {0, 0, 1.05f})
      .Add(Props::Cactus(kYellow), {0.6f, 0, 1.0f}, kZero, 1.2f);
  // Gives the place for a thing's foot on a board, row 0 being the lowest. Rows are (1.78 - 0.06)
  // / 4 = 0.43 apart, so row 3 is at 0.06 + 1.29 = 1.35.
  const auto onBoard = [&](int row, float x) {
    return kCase + Vec3(x, 0.06f + row * (kSize.y - 0.06f) / 4, -0.04f);
  };
  // The returned reference points into things, which may move its elements when it grows, so it
  // has to be used before the next add.
  const auto add = [&](const Model& model, int row, float x) -> std::optional<Disorder>& {
    return level.things.emplace_back(model.WithDetail(0.7f), onBoard(row, x)).disorder;
  };
  for (int i = 0; i < 4; ++i) {
    auto& duck = add(Props::Duck().Scaled(1.8f), 3, (i - 1.5f) * 0.28f);
    if (i == 0) duck = {kZero, {0, 170, 0}, 0.06f};
    if (i == 2) duck = Tilted(175, {0, 0.215f, 0});
  }
  for (int i = 0; i < 7; ++i) {
    auto& book = add(Props::Book(kRainbow[i], {0.15f, 0.31f, 0.2f}), 2, (i - 3) * 0.16f);
    if (i == 1) book = Tilted(20, {0.03f, 0.025f, -0.17f});
    if (i == 5) book = Tilted(-24, {-0.03f, 0.03f, -0.17f});
  }
  for (int i = 0; i < 4; ++i) {
    auto& block =
        add(Props::ToyBlock(kRainbow[i * 2], std::string(1, "PLAY"[i])).Scaled(2.2f), 1, (i - 1.5f) * 0.27f);
    if (i == 2) block = Tilted(179, {0, 0.22f, 0});
    // A quarter turn about its foot moves the middle of a block 0.22 high by 0.11 to the right and
    // 0.11 down. The offset takes both back, so the block lies within its own place.
    if (i == 0) block = Tilted(-90, {-0.11f, 0.11f, 0});
  }
  for (int i = 0; i < 3; ++i) {
    auto& rocket = add(Props::Rocket().Scaled(1.1f), 0, (i - 1) * 0.38f);
    if (i == 1) rocket = Tilted(-80, {-0.17f, 0.1f, 0});
  }
  return level;
}

}  // namespace

const std::vector<Level (*)()>& Levels() {
  static const std::vector<Level (*)()> levels{PictureWall,    BirthdayCake, PencilTin,
                                               ChestOfDrawers, GardenFence,  ToyShelves};
  return levels;
}

}  // namespace Hometide::MakeItPerfect
