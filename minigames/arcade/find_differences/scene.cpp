/*
 * Builds the wall with its two pictures, the targets and marks on them, and the manager that runs
 * the game. Each difference gets a collider and an undrawn ring in both pictures, and the two are
 * handed to the manager as a pair. Places given in picture pixels are scaled by kPixel to reach
 * the wall, while sizes on the marks' canvas stay in pixels. The targets stand just in front of a
 * backdrop, which catches the taps that miss them.
 */
#include "minigames/arcade/find_differences/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/physics/collider.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/arcade/find_differences/game_manager.h"
#include "minigames/arcade/find_differences/levels.h"

namespace Hometide::RiddleGame {

using namespace Art;

namespace {

// The pictures hang on a wall at z 0. The canvas of the marks has their pixels for its units.
constexpr float kPictureWidth = 1.2f;
// 1.2 / 720 = 1/600, so a picture is 480 / 600 = 0.8 high.
constexpr float kPixel = kPictureWidth / kPictureSize.x;
constexpr Vec3 kPictureCenters[] = {{0, 1.83f, -0.03f}, {0, 0.925f, -0.03f}};
constexpr float kSmallestTarget = 100;  // pixels across

// The frame's path starts and ends in the middle of the top edge, so its ends meet on a straight
// run and not at a corner.
Model Framed(const Artwork& picture, Color frame) {
  const Vec2 size = kPictureSize * kPixel;
  const Vec2 c = size / 2.0f + 0.014f;
  return Model(
             Pipe({{0, c.y, 0}, {c.x, c.y, 0}, {c.x, -c.y, 0}, {-c.x, -c.y, 0}, {-c.x, c.y, 0}, {0, c.y, 0}},
                  0.024f, frame, 0.03f))
      .Add(Model().Add(Box({0, 0, 0.015f}, {size, 0.03f}, kWhite, 0), Stretched(picture), Finishes::kUnlit));
}

void BuildWall(const Level& level) {
  const Theme& theme = RoomTheme(level.room);
  Place("Room", EmptyRoom(level.room), {0, -0.08f, -kWallZ});
  // Gives a missed tap something to hit, so that a cross has a place to appear. Its front is at
  // 0.07 - 0.1 = -0.03, and the targets' fronts are at -0.04, so a ray from the camera meets a
  // target first.
  NewObject("Backdrop", {0, 1.5f, 0.07f}).Add<BoxCollider>(Vec3(8, 8, 0.2f));
  for (const bool second : {false, true})
    Place("Picture", Framed(level.Picture(second), theme.accent), kPictureCenters[second]);
  Place("Bunting", Props::Bunting(1.7f, 0.12f), {0, 2.69f, -0.02f}, kZero, 0.85f);

  // The shelf under the pictures holds things that go with the level's picture.
  Object& shelf = Place("Shelf", Props::Shelf(1.26f), {0, 0.28f, 0});
  // Places are in the shelf's own frame, with x measured from its middle; the shelf is 1.26 wide,
  // so x has to stay well within 0.63 either way.
  const auto put = [&shelf](const char* name, const Model& model, float x, float yaw, float scale) {
    Place(shelf, name, model.WithDetail(0.6f), {x, 0, -0.11f}, {0, yaw, 0}, scale);
  };
  switch (level.room % kRoomVariants) {
    case 0:  // The farm.
      put("Books", Props::Books(5, level.room), -0.42f, 0, 0.75f);
      put("Vase", Props::FlowerVase(kYellow, kPink), -0.08f, 0, 0.75f);
      put("Fruit", Props::FruitBowl(theme.accent), 0.22f, 0, 0.8f);
      put("Teddy", Props::Teddy(), 0.47f, 15, 0.55f);
      break;
    case 2:  // The beach.
      put("Ball", Props::Ball(kRed), -0.42f, 0, 0.7f);
      put("Duck", Props::Duck(), -0.12f, 20, 1);
      put("Bottle", Props::Bottle(kYellow), 0.12f, 0, 0.8f);
      put("Cactus", Props::Cactus(theme.accent), 0.42f, 0, 0.7f);
      break;
    case 3:  // The party.
      put("Teddy", Props::Teddy(kOak, kBlue), -0.44f, -15, 0.55f);
      put("BlockA", Props::ToyBlock(kYellow, "A"), -0.15f, 10, 1.1f);
      put("BlockB", Props::ToyBlock(kPink, "B"), 0.02f, -12, 1.1f);
      put("Mug", Props::Mug(kViolet, kClear), 0.24f, 0, 1.1f);
      put("Rings", Props::StackingRings(), 0.47f, 0, 0.7f);
      break;
    case 4:  // Under the sea.
      put("Duck", Props::Duck(), -0.42f, -20, 1);
      put("Jar", Props::Jar(kBlue, kYellow), -0.16f, 0, 0.7f);
      put("Plant", Props::Plant(theme.accent), 0.16f, 0, 0.3f);
      put("Books", Props::BookStack(level.room), 0.44f, 8, 0.9f);
      break;
    default:  // Space.
      put("Rocket", Props::Rocket(kRed), -0.44f, 0, 0.7f);
      put("Books", Props::Books(4, level.room), -0.16f, 0, 0.75f);
      put("Lamp", Props::Lamp(kButter, 0.4f), 0.16f, 0, 0.58f);
      put("Teddy", Props::Teddy(kCream, kViolet), 0.45f, 15, 0.55f);
  }
}

// The white circle lies under the green one and shows 4 units on either side of it, so the ring
// stands out from the picture. Its outer edge, at 70 + 9 = 79, just fits the half width of 80.
Sprite MarkRing() {
  return Ui::SvgSprite(
      "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 160 160' fill='none'>"
      "<circle cx='80' cy='80' r='70' stroke='#fff' stroke-width='18'/>"
      "<circle cx='80' cy='80' r='70' stroke='#2FBF55' stroke-width='10'/></svg>",
      {160, 160});
}

// Pixels count down from the top left and the wall's y goes up, hence the negative scale. The
// farm's duck at {590, 390} is 230 right of and 150 below the middle, so it lands at x 0.383 and y
// 1.83 - 0.25 = 1.58 in the upper picture.
SelectableObject& AddSelectable(Object& canvas, const Figure& figure, Vec3 pictureCenter) {
  const Vec3 position =
      pictureCenter + Vec3((figure.center - kPictureSize / 2.0f) * Vec2(kPixel, -kPixel), 0);
  // A figure 70 across would still get a target of 100, and a ring to match.
  const float size = std::max(figure.size, kSmallestTarget);
  Object& object = NewObject("Difference", position);
  object.Add<BoxCollider>(Vec3(size * kPixel, size * kPixel, 0.02f));

  Picture& ring = Ui::AddPicture(canvas, "Ring", MarkRing(), {.size = Vec2(size + 24)});
  // Set in world space, this puts the ring at z -0.06, in the plane of the canvas.
  ring.object().SetPosition(position + kBack * 0.03f);
  ring.fill = Picture::Fill::Clockwise;
  ring.fillAmount = 0;
  auto& selectable = object.Add<SelectableObject>();
  selectable.image = ring;
  return selectable;
}

void BuildCross(Object& object) {
  object.name = "Cross";
  object.Add<RectTransform>();
  const auto addStroke = [&](float degrees) -> Picture& {
    Picture& stroke = Ui::AddPicture(object, "Stroke", Ui::RoundedRect(), {.size = {96, 22}}, kRed);
    // Local units here are canvas pixels, so 0.03 / kPixel = 18 of them lift the strokes 0.03 off
    // the point that was hit.
    stroke.object().SetLocalEuler({0, 0, degrees}).SetLocalPosition(kBack * (0.03f / kPixel));
    stroke.fillAmount = 0;
    return stroke;
  };
  auto& cross = object.Add<CrossSignAnim>();
  cross.cross1 = addStroke(-45);
  cross.cross2 = addStroke(-135);
}

}  // namespace

void BuildScene() {
  Arcade::AddLevelKit();
  const Level& level = MiniGame::ChooseLevel(Levels());
  AddStage({.lookAt = {0, 1.43f, 0}, .width = 1.42f, .pitch = 0});
  BuildWall(level);

  auto& game = NewObject("GameManager").Add<GameManager>();
  game.inputReceiver = MiniGame::AddInputReceiver();
  // The canvas has to exist before the loop below, which hangs the rings on it.
  game.canvasUI =
      Ui::AddWorldCanvas(NewObject("Marks"), "Canvas", kBack * 0.06f, kPictureWidth, kPictureSize);
  game.crossTemplate = BuildCross;
  // The text starts empty; the manager fills it in on its first frame, once the pairs have been
  // counted.
  game.findScore =
      Ui::AddCounter(Ui::AddCanvas("Counter"), "Found", Ui::Emoji("🔍"), "", {{0, 705}, {480, 96}});
  for (const Figure& figure : level.figures) {
    if (!figure.otherLook) continue;
    game.selectableObjects.push_back({AddSelectable(*game.canvasUI, figure, kPictureCenters[0]),
                                      AddSelectable(*game.canvasUI, figure, kPictureCenters[1])});
  }
  // Both places sparkle, whichever picture was tapped, although only the tapped one gets its ring.
  game.onFound += [](const SelectableObjectPair& pair) {
    for (const auto& found : {pair.SelectPair1, pair.SelectPair2})
      PlayEffect(Effect::Sparkle, found->object().Position() + kBack * 0.15f, 0.25f);
  };
}

}  // namespace Hometide::RiddleGame
