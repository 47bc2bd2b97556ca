/*
 * Assembles the dishwasher from the models in props and fills in the handles, positions and angles
 * that DishWasherController and DishWasherItem work with. BuildMachine adds the controller first,
 * because the baskets, the door and the wash parts are then stored in it. The slots for the dishes
 * hang from the upper basket and so travel with it. What belongs to the wash is built switched off
 * or hidden and waits for the controller's routines.
 */
#include "minigames/household/dishwasher/machine.h"

#include "art/art.h"
#include "art/effects.h"
#include "art/modelling/batches.h"
#include "art/ui/ui.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "minigames/household/dishwasher/dish_place.h"
#include "minigames/household/dishwasher/dish_placeholders_controller.h"
#include "minigames/household/dishwasher/dish_washer_controller.h"
#include "minigames/household/dishwasher/props.h"

namespace Hometide::Dishwasher {

using namespace Art;

namespace {

// The door model has its origin at the bottom of its inner face, so this is the line that it
// swings about.
constexpr Vec3 kDoorHinge{0, 0.11f, -0.01f};
constexpr float kBasketIn = 0.37f;  // The baskets' z.
constexpr float kBasketOut = -0.42f;
constexpr float kRaisedBasket = 0.74f;

/// Where the origin of the `index`th dish of a kind goes in the basket. They fill it from the back.
Vec3 SlotPosition(DishType type, int index) {
  // Upside down, a cup's middle is as high above its rim as it was above its foot.
  const float middle = MiddleHeight(type);
  // Plates and cups use the index as a row of kRowZ, so a level must not hold more of either kind
  // than there are rows. The pot has a single place and ignores the index.
  switch (KindOf(type)) {
    case DishKind::Plate: return {kPlateX, 0.13f, kRowZ[index]};
    case DishKind::Glass: return {kCupX, middle + 0.008f, kRowZ[index]};
    case DishKind::Pot: return kPotPlace + Vec3(0, middle + 0.008f, 0);
    // Centres each piece in a compartment of the tray: indices 0 to 3 give x -0.109, -0.036, 0.036
    // and 0.109.
    default: return kTray + Vec3((static_cast<float>(index) - 1.5f) * 0.0725f, 0.035f + middle, 0);
  }
}

void AddSlots(Object& basket, const Level& level) {
  const MaterialRef ghost = Material::Toy({.rim = 0.9f, .unlit = 0.55f}, Hex(0x9BFF9B, 0.6f));
  std::map<DishKind, int> filled;
  for (const DishType type : level.dishes) {
    // Each kind has its own count, which starts at 0. Glass02, Plate02, Spoon01, Plate02, Glass03
    // get the indices 0, 0, 0, 1, 1.
    const Vec3 position = SlotPosition(type, filled[KindOf(type)]++);
    Object& slot = basket.AddChild(fmt::format("{}Place", NameOf(type)), position, SeatedRotation(type))
                       .SetLayer("DragPlace");
    // Tall enough to be found from the carrying height, and wide enough to forgive a hasty drop.
    slot.Add<SphereCollider>(0.16f).isTrigger = true;
    auto& place = slot.Add<DishPlace>();
    place.dishType = type;
    place.marker = slot.AddChild("Marker");
    // HeldDish has its origin at the dish's middle, which is also the height that SlotPosition
    // works out, so the ghost stands on the basket's floor and not in it.
    place.marker->Add<MeshRenderer>(ToMesh(HeldDish(type)), ghost);
  }
}

DishWasherItem& AddBasket(Object& machine, DishwasherItemType type, float y, Color color) {
  auto& basket = Place(machine, "Basket", Basket(color), {0, y, kBasketIn}).Add<DishWasherItem>();
  basket.type = type;
  // With the default, Rotation, the basket would turn instead of slide, and OpenIt would skip the
  // check for the other basket.
  basket.closeMethod = CloseBy::Position;
  basket.closePosition = {0, y, kBasketIn};
  // Out and down are one place: the basket slides to it, rises from it, and passes it again on its
  // way in. The lower basket climbs from 0.22 to 0.74, the upper one from 0.5 to the same height.
  basket.openPosition = basket.downPosition = {0, y, kBasketOut};
  basket.upPosition = {0, kRaisedBasket, kBasketOut};
  basket.object()
      .AddChild("Shelf")
      .SetTag("Shelf")
      .SetLayer("Ignore Raycast")
      .Add<BoxCollider>(kBasketSize, kUp * 0.1f)
      .isTrigger = true;
  return basket;
}

void AddDoor(DishWasherController& controller, Color color) {
  Object& door = Place(controller.object(), "Cover", Door(color), kDoorHinge);
  controller.dishwasherCover = door.Add<DishWasherItem>();
  controller.dishwasherCover->type = DishwasherItemType::Cover;
  // closeMethod and closeRotation keep their defaults, so the door turns between upright, at 0,
  // and flat in front of the machine, at -90.
  controller.dishwasherCover->openRotation = {-90, 0, 0};

  // Level when the door is open, which is the only time that the cap moves.
  Object& cup = Place(door, "DetergentCup", DetergentCup(), {0, 0.44f, 0.008f}, {90, 0, 0});
  controller.detergentCap =
      Place(cup, "DetergentCap", DetergentCap(), {0, 0.036f, 0.1f}).Add<DishWasherItem>();
  controller.detergentCap->type = DishwasherItemType::DetergentCap;
  // These are world angles. The open door's -90 and the cup's own 90 cancel out, so the cap lies
  // flush at the default closeRotation of zero, and 115 tips it up and over.
  controller.detergentCap->openRotation = {115, 0, 0};
}

/// An animator that waits, switched off, for the wash.
Animator& AddWashAnimation(Object& object, Clip clip) {
  auto& animator = object.Add<Animator>();
  // The state is chosen before the animator is switched off, so that SetEnabled(true) is all the
  // controller needs to call.
  animator.AddState(clip.Loop()).Play(clip.Name());
  animator.SetEnabled(false);
  return animator;
}

void AddWash(DishWasherController& controller) {
  Object& machine = controller.object();
  // Each arm turns 0.06 below its basket; the baskets are at 0.22 and 0.5.
  for (const float y : {0.16f, 0.44f}) {
    // Two turns a second. Linear keys keep the speed even, and 360 degrees meets 0, so the loop
    // has no visible seam.
    const Clip spin =
        Clip("Spin", 0.5f).Interpolate(Interpolation::Linear).Rotation("", {{0, kZero}, {0.5f, {0, 360, 0}}});
    controller.rotors.emplace_back(
        AddWashAnimation(Place(machine, "Rotor", SprayArm(), {0, y, kBasketIn}), spin));
  }
  // A button a few centimetres across, at most some thirty pixels wide, in the close-up of the wash: baked
  // as finely as a model that fills the screen, it drew 1,400 triangles on a few hundred pixels.
  controller.powerButton =
      AddWashAnimation(Place(machine, "PowerButton", PowerButton().WithDetail(0.4f), {0.32f, 0.87f, -0.07f}),
                       Clip("PowerOn", 0.6f).Scale("", {{0, 1}, {0.3f, 1.25f}, {0.6f, 1}}));

  // Floats 0.002 in front of the cabinet's dark panel, whose face is at z -0.074, and has the
  // panel's proportions. Move the two together.
  Object& display = Ui::AddWorldCanvas(machine, "Display", {0, 0.87f, -0.076f}, 0.22f, {220, 72});
  controller.timerText = Ui::AddLabel(display, "Timer", "0:30", {}, Ui::BodyStyle(56, Hex(0x9BFFB8)));
  controller.timerText->object().SetActive(false);

  // Inactive from the start, so that playOnEnable begins the spray when the controller activates
  // it.
  controller.smokeParticle = machine.AddChild("Wash", {0, 0.2f, kBasketIn}).SetActive(false);
  controller.smokeParticle->Add<ParticleSystem>(ParticleEffect{.looping = true,
                                                               .playOnEnable = true,
                                                               .rate = 260,
                                                               .shape = ParticleEffect::Shape::Cone,
                                                               .radius = 0.22f,
                                                               .coneAngle = 14,
                                                               .lifetime = {0.3f, 0.42f},
                                                               .speed = {1.6f, 2.2f},
                                                               .size = {0.008f, 0.016f},
                                                               .colors = {Hex(0x7FD4FF, 0.8f), kWhite},
                                                               .gravityModifier = 0.3f,
                                                               .stretch = 0.02f});
  // The bubbles are children of the spray and have to start with it, hence their own playOnEnable.
  for (const float x : {-0.2f, 0.2f})
    AddEffect(*controller.smokeParticle, Effect::Bubbles, {x, 0.1f, -0.15f}, 0.2f).effect.playOnEnable = true;
}

}  // namespace

Vec3 SeatedRotation(DishType type) {
  // The pot's lid is of the plate kind too, so it leans in the rack like one.
  if (KindOf(type) == DishKind::Plate) return {kPlateLean, 0, 0};
  return KindOf(type) == DishKind::Cutlery ? kZero : Vec3(0, 0, 180);
}

void BuildMachine(Object& machine, const Level& level) {
  SetModel(machine, Cabinet(level.machine)).name = "Dishwasher";
  auto& controller = machine.Add<DishWasherController>();
  const Color wire = Darker(level.machine, 0.12f);
  // The handles must be set before the controller's first frame, when it opens the door and the
  // upper basket.
  controller.lowerShelf = AddBasket(machine, DishwasherItemType::LowerBasket, 0.22f, wire);
  controller.upperShelf = AddBasket(machine, DishwasherItemType::UpperBasket, 0.5f, wire);
  Place(controller.upperShelf->object(), "Tray", CutleryTray(wire), kTray);
  AddSlots(controller.upperShelf->object(), level);
  machine.Add<DishPlaceholdersController>();
  AddDoor(controller, level.machine);
  AddWash(controller);
}

}  // namespace Hometide::Dishwasher
