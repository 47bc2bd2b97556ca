/*
 * Puts the sample together: its resources, its two scenes and the application content that names
 * them. `AddResources` registers templates and configurations under string keys, and the scene
 * builders create the objects and hand them their settings. Those strings tie the parts together,
 * so a scene, category or resource name must change in all its places at once.
 */
#include "template/sample/sample.h"

#include "art/art.h"
#include "art/ui/ui.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/resources.h"
#include "template/coins/coin_3d.h"
#include "template/gallery/gallery_module.h"
#include "template/hub/hub_template.h"
#include "template/sample/game_manager.h"
#include "template/sample/props.h"
#include "template/sample/shop_scene.h"
#include "template/services/ads_module.h"
#include "template/tessary.h"

namespace Hometide::Demo {

using namespace Art;

namespace {

constexpr float kPlatformRadius = 5;

// The path is both the key of the template and the item's link to it, so the two must match. The
// template keeps the function pointer and builds the model when it runs.
CustomizationItem Hat(const std::string& id, int price, const char* emoji, Model (*model)()) {
  Resources<ObjectTemplate>::Add("Hats/" + id, [model](Object& hat) { SetModel(hat, model()); });
  return {.ID = id,
          .Price = price,
          .Icon = Ui::Emoji(emoji),
          .resourcePath = "Hats/" + id,
          .position = kUp * kBumperRadius};
}

CustomizationItem Skin(const std::string& id, int price, const char* emoji, Color color) {
  return {.ID = id,
          .Price = price,
          .Icon = Ui::Emoji(emoji),
          .material = Material::Toy(Finishes::kPlastic, color)};
}

void AddResources() {
  Resources<ObjectTemplate>::Add("Tessary", Hub::BuildFullHub);
  Resources<ObjectTemplate>::Add(Coin3D::kTemplateName, Coin3D::BuildTemplate);
  Resources<AdsConfiguration>::Add("AdsConfiguration", {});

  GalleryConfiguration gallery{.CheckpointsPerLevel = 5, .HasBonusLevels = true};
  for (const char* emoji : {"🐣", "🐠", "🐢", "🦀", "🎁", "🐬", "🐙", "🦭", "🐳", "🏆"}) {
    // Numbered by the size before the push, so the first is level_1 and the last level_10.
    gallery.Levels.push_back({fmt::format("level_{}", gallery.Levels.size() + 1), Ui::Emoji(emoji)});
  }
  Resources<GalleryConfiguration>::Add("GalleryConfiguration", gallery);

  const ShopModule::TabHolder hats{
      .Category = "accessory",
      .Icon = Ui::Emoji("🎩"),
      .DefaultItem = {.ID = "hat_none", .Icon = Ui::Emoji("🙂")},
      .Items = {Hat("hat_cap", 80, "🧢", Cap), Hat("hat_blossom", 120, "🌼", Blossom),
                Hat("hat_bow", 200, "🎀", HairBow), Hat("hat_top", 350, "🎩", TopHat),
                Hat("hat_crown", 500, "👑", Crown)}};
  const ShopModule::TabHolder skins{
      .Category = "skin",
      .Icon = Ui::Emoji("🎨"),
      .RandomUnlockPrice = 100,
      .RandomUnlockPriceMultiplier = 1.5,
      .DefaultItem = Skin("skin_blue", 0, "💙", kBlue),
      .Items = {Skin("skin_green", 100, "💚", kGreen), Skin("skin_yellow", 100, "💛", kYellow),
                Skin("skin_orange", 200, "🧡", kOrange), Skin("skin_violet", 200, "💜", kViolet),
                Skin("skin_pink", 400, "💖", kPink)}};
  Resources<ShopConfiguration>::Add("ShopConfiguration", {.Tabs = {hats, skins}, .shopScene = "ShopScene"});
}

// Shared by the player and the AIs, which therefore carry the same tag. Rotation is frozen so that
// a push slides the sphere instead of rolling it, and drag slows it down again.
void BuildCharacter(Object& character) {
  SetModel(character, Bumper()).SetTag("Player").Add<SphereCollider>(kBumperRadius).friction = 0;
  auto& body = character.Add<RigidBody>();
  body.drag = 2.5f;
  body.constraints = Freeze::Rotation;
}

void BuildGameplayScene() {
  constexpr View kView{.width = 12.5f, .pitch = 48};
  AddStage(kView).orthographic = true;
  Place("Sea", Sea());
  Place("Platform", Platform(kPlatformRadius)).Add<CylinderCollider>(kPlatformRadius, 1.0f, kDown * 0.5f);
  // Centred at -6 and 10 high, so its top is at -1. A bumper resting on the platform has its
  // lowest point at 0 and touches the water only after falling a whole unit.
  NewObject("Water", kDown * 6.0f).SetTag("Finish").Add<BoxCollider>(Vec3(200, 10, 200)).isTrigger = true;

  Object& canvas = Ui::AddCanvas("InputCanvas");
  auto& game = NewObject("GameManager").Add<GameManager>();
  game.levelIDText = Ui::AddTitle(canvas, "Level", "", {{0, -94}, {400, 90}, Anchor::kTop});
  // Eight points, 45 degrees apart on a circle of radius 2.4. Neighbours are about 1.84 apart,
  // more than a bumper's diameter of 1.5, so no two overlap at the start.
  for (int i = 0; i < 8; ++i)
    game.spawnPoints.push_back(Euler(0, 45.0f * static_cast<float>(i), 0) * kForward * 2.4f +
                               kUp * kBumperRadius);
  // The joystick is made once, here, while the capture is set up, and not when the player is
  // spawned.
  game.playerTemplate = [joystick = Handle(Ui::AddRect(canvas, "Joystick").Add<PointerEventListener>()),
                         offset = kView.Position()](Object& object) {
    BuildCharacter(object);
    auto& player = object.Add<Player>();
    player.joystick = joystick;
    player.cameraOffset = offset;
  };
  game.aiTemplate = [](Object& object) {
    BuildCharacter(object);
    object.Require<Renderer>().SetColor(kRed);
    object.Add<AI>().speed = 9;
  };
}

void BuildShopScene() {
  auto& preview = NewObject("ShopScene").Add<ShopScene>();
  // The camera hangs on this pivot, so turning the pivot takes it around the bumper.
  preview.cameraPivot = NewObject("Pivot", kZero, {0, 130, 0});
  AddStage({.lookAt = {0, -1.2f, 0}, .width = 4.6f, .pitch = 24})
      .object()
      .SetParent(preview.cameraPivot.Get(), false);
  Place("Sea", Sea());
  Place("Platform", Platform(1.2f));
  Object& bumper = Place("Bumper", Bumper(), kUp * kBumperRadius);
  // Both are in group 0, so the hat stays in view on the skin tab and the skin on the hat tab.
  preview.categories = {{"skin", 0, bumper}, {"accessory", 0, bumper.AddChild("Hat")}};
}

}  // namespace

Content SampleContent() {
  // `AddResources` is listed first, so that the configurations are registered before the modules
  // start.
  return {.scenes = {{"GameplayScene", BuildGameplayScene}, {"ShopScene", BuildShopScene}},
          .beforeFirstScene = {AddResources, Tessary::Initialize}};
}

}  // namespace Hometide::Demo
