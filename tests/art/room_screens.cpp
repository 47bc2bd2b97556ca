#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Art {
namespace {

using namespace Props;

Playtest::ScreenEntry Backdrop(std::string name, std::function<Model()> model, View view = kRoomView) {
  return {"art_" + name, [=] {
            AddStage(view);
            Place("Room", model());
          }};
}

Playtest::ScreenEntry Top(std::string name, TableKind kind, int variant) {
  return Backdrop("table_" + name, [=] { return TableTop(kind, variant); }, kTableView);
}

/// The small props side by side, each at the same size.
Model Showcase() {
  const std::vector<Model> props{
      Apple(),    Pear(),          Banana(),    Pancakes(),   Plate(),  Bowl(),  Mug(),    Tumbler(kOrange),
      Spoon(),    Fork(),          Teapot(),    CookingPot(), Teddy(),  Duck(),  Rocket(), Ball(),
      ToyBlock(), StackingRings(), Hairbrush(), HairDryer(),  Toilet(), Chair(), Table(),  Mailbox()};
  Model showcase = BareTableTop(TableKind::Gingham, 1);
  for (size_t i = 0; i < props.size(); ++i) {
    const Vec3 place((i % 4 - 1.5f) * 0.24f, 0, (2.4f - i / 4) * 0.42f);
    showcase.Add(props[i].FittedTo(0.2f).WithDetail(4).Grounded(), place);
  }
  return showcase;
}

void ShowEffects() {
  AddStage({.lookAt = {0, 4, 0}, .width = 6});
  Place("Room", EmptyRoom(), {0, -2, 0}, kZero, 2);
  for (int i = 0; i <= int(Effect::Bubbles); ++i)
    PlayEffect(Effect(i), {(i % 3 - 1) * 2, 6 - i / 3 * 2.7f, 0});
}

const Playtest::ScreenList kScreens{
    Backdrop("kitchen", [] { return Kitchen(0); }),
    Backdrop("child_room", [] { return ChildRoom(2); }),
    Backdrop("bathroom", [] { return Bathroom(4); }),
    Backdrop("living_room", [] { return LivingRoom(1); }),
    Backdrop("hair_corner", [] { return HairCorner(3); }),
    Backdrop("garden", [] { return Garden(0); }),
    Backdrop("driveway", [] { return Driveway(1); }, {.lookAt = {0, 1.3f, 0}, .width = 3.8f}),
    Top("wood", TableKind::Wood, 0),
    Top("gingham", TableKind::Gingham, 1),
    Top("desk", TableKind::Desk, 4),
    Top("play_mat", TableKind::PlayMat, 0),
    Backdrop("props", Showcase, {.width = 1.08f, .pitch = 40}),
    {"art_effects", ShowEffects, 0.35f},
};

}  // namespace
}  // namespace Hometide::Art
