#include "minigames/household/lunchbox/scene.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "minigames/household/lunchbox/item_controller.h"
#include "minigames/household/lunchbox/props.h"
#include "minigames/household/packing/packing_table.h"
#include "minigames/kit/level_list.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::Lunchbox {

using namespace Art;

namespace {

using Placeholders = std::vector<Handle<Packing::Placeholder>>;

/// Its animator closes it with the state that is named like it.
Object& AddBox(const Level& level, Vec3 position) {
  constexpr Vec3 kOpen{95, 0, 0};
  Object& box = Place("Lunchbox", BoxBody(level), position);
  Place(box, "Cap", BoxCap(level), HingePosition(level), kOpen);
  box.Add<Animator>().AddState(
      Clip(box.name, 1.2f).Rotation("Cap", {{0.25f, kOpen}, {0.9f, kZero}, {1, {5, 0, 0}}, {1.1f, kZero}}));
  return box;
}

Placeholders AddPlaceholders(Object& box, const Level& level, const Compartment& compartment,
                             bool fromFront) {
  Placeholders added;
  for (const Packing::Area& area : compartment.Areas(fromFront)) {
    const int type = static_cast<int>(compartment.foods[added.size()].size);
    auto& place = Packing::AddPlaceholder(box, "Placeholder", type, level.grid.Offset(area) + kUp * kBoxFloor,
                                          area.Size());
    // Tall enough for the ball that is tested below a carried food, which trails a little behind the pointer.
    place.object().Add<BoxCollider>(Vec3(area.Size().x, 1.6f, area.Size().y + 0.6f), Vec3(0, 0.8f, -0.3f));
    place.borderLine = Place(place.object(), "BorderLine", BorderLine(area.Size()));
    added.emplace_back(place);
  }
  return added;
}

/// The first food in a shared compartment rules out the other order. Both orders have room for the same
/// foods, so that no move leads to a dead end.
void AddCompartment(Object& box, const Level& level, const Compartment& compartment) {
  const Placeholders fromBack = AddPlaceholders(box, level, compartment, false);
  if (fromBack.size() == 1) return;
  const Placeholders fromFront = AddPlaceholders(box, level, compartment, true);
  for (const auto& place : fromBack) place->linkedPlaceholders = fromFront;
  for (const auto& place : fromFront) place->linkedPlaceholders = fromBack;
}

struct Setting {
  Print cloth;
  Model left, right, front;   ///< Beside the box, and across in front of the mat.
  Model nearLeft, nearRight;  ///< At the front corners, seen on a tall screen.
};

/// Sized for the front corners, each lying as it would on the table.
Model Near(const Model& model, float length = 1.3f) { return model.FittedTo(length).Grounded(); }

Setting SettingOf(const Level& level) {
  const Model cutlery =
      Model().Add(Props::Fork(level.color), kLeft * 0.02f).Add(Props::Spoon(level.color), kRight * 0.02f);
  switch (level.table) {
    case Table::Orchard:
      return {Tiled(Planks(kPine), 5, Mapping::Top),
              Props::FruitBowl(kGreen).Scaled(3.6f),
              Props::Tumbler(kOrange).Scaled(11),
              Props::Banana().Turned({0, 90, 0}).Scaled(9),
              Near(Props::Pear()),
              Near(Props::Orange(), 1.2f)};
    case Table::Pizzeria:
      return {Tiled(Checks(kCream, Lighter(kRed, 0.55f)), 2.2f, Mapping::Top),
              Props::Tumbler(kRed).Scaled(11),
              Props::Jar(kYellow, kGreen).Scaled(8),
              cutlery.Scaled(10.5f),
              Near(Props::Orange(), 1.2f),
              Near(Props::Apple())};
    case Table::Tearoom:
      return {Tiled(Stripes(Lighter(kSage, 0.15f), Lighter(kSage, 0.55f), 0.3f), 1.1f, Mapping::Top),
              Props::Teapot(kTeal).Scaled(3.6f),
              Props::Bowl(kPink).Scaled(5),
              cutlery.Scaled(10.5f),
              Near(Props::Cookie()),
              Near(Props::Mug(kPink, kBrown))};
    case Table::Breakfast:
      return {Tiled(Dots(Lighter(kSky, 0.3f), kWhite, 0.12f), 1.4f, Mapping::Top),
              Model().Add(Props::Plate(kYellow)).Add(Props::Pancakes(), kUp * 0.014f).Scaled(4),
              Props::Mug(kViolet, kBrown).Scaled(10),
              Props::Spoon(level.color).Scaled(13),
              Near(Props::Orange(), 1.2f),
              Near(Props::Apple())};
    case Table::Park:
      return {Tiled(Gingham(Hex(0x7FCB6A), false), 2.2f, Mapping::Top),
              Props::Flower(kPink).Scaled(5),
              Props::Apple().Scaled(9),
              Props::Banana().Turned({0, 90, 0}).Scaled(9),
              Near(Props::Ball(kBlue)),
              Near(Props::Duck())};
    case Table::Classroom:
      return {Tiled(Tiles(Lighter(kLilac, 0.35f), kWhite), 1.3f, Mapping::Top),
              Props::BookStack(2).Scaled(4),
              Props::Cactus(kYellow).Scaled(6),
              Props::Pencil(kRed).Scaled(12),
              Near(Props::ToyBlock(kBlue, "A")),
              Near(Props::Apple())};
    case Table::Kitchen: break;
  }
  return {Tiled(Gingham(RoomTheme(level.room + 1).wall), 1.8f, Mapping::Top),
          Props::Jar(kOrange, kRed).Scaled(9),
          Props::Mug(kViolet, kBrown).Scaled(10),
          cutlery.Scaled(10.5f),
          Near(Props::Pear()),
          Near(Props::Cookie())};
}

}  // namespace

void BuildScene() {
  NewObject("Settings").Add<MiniGame::SceneSettings>(7.0f);
  const Level& level = MiniGame::ChooseLevel(MiniGame::LevelList(Levels()));
  level.Validate();
  // Its lid stands tall: the view leans toward it and shows a little more round it, to keep it below the top
  // bar with the cutlery still in the picture.
  const Packing::PackingTable table(level.grid, 0.2f, 1.26f);
  const Setting setting = SettingOf(level);
  Packing::GameManager& game = table.AddToScene(level.room, setting.cloth, level.color);
  table.AddOrnaments(game, setting.left, setting.right, setting.front);
  table.AddNearOrnaments(setting.nearLeft, setting.nearRight);

  Object& box = AddBox(level, table.ContainerPosition());
  for (const Compartment& compartment : level.compartments) {
    AddCompartment(box, level, compartment);
    const std::vector<Packing::Area> areas = compartment.Areas();
    for (size_t i = 0; i < areas.size(); ++i) {
      const Food& food = compartment.foods[i];
      table.AddItem(food.name, static_cast<int>(food.size), food.model(), areas[i]);
    }
  }
  NewObject("ItemController").Add<ItemController>();
  game.beforeConfetti = 1.2f;
  game.afterConfetti = 1.4f;
  game.onClose.Add(&game, [&box] { box.Require<Animator>().Play(box.name); });
}

}  // namespace Hometide::Lunchbox
