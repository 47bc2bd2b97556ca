/*
 * Previews the shop's active items on a bumper and keeps the camera turning around it. Tab and
 * item changes both lead to `Refresh`, which picks the categories to show and lets `Apply` put on
 * what has changed; only an item change may bounce.
 */
#include "template/sample/shop_scene.h"

#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::Demo {

void ShopScene::OnFirstFrame() {
  Tessary::UI().HideAllUIElements(0);
  Tessary::UI().Show(UIElementType::ShopMenu);
  Tessary::Shop().OnActiveTabChanged.Add(this, [this](const auto&) { Refresh(false); });
  Tessary::Shop().OnCustomizationChanged.Add(this, [this](const auto&) { Refresh(true); });
  Refresh(false);
}

// Scaled by the frame time, so at 60 degrees a second a full turn takes 6 seconds at any frame
// rate.
void ShopScene::OnFrame() { cameraPivot->RotateLocal({0, cameraRotationSpeed * Time::Delta(), 0}); }

void ShopScene::Refresh(bool bounce) {
  const ShopModule& shop = Tessary::Shop();
  const auto ofTab =
      std::ranges::find(categories, shop.GetActiveTab().Category, &ShopCategoryProperties::Category);
  const int group = ofTab == categories.end() ? 0 : ofTab->Group;
  for (ShopCategoryProperties& category : categories) {
    const ShopModule::Item item = shop.GetActiveCustomization(category.Category);
    if (!item) continue;
    category.PreviewTarget->SetActive(category.Group == group);
    // For a hidden category the first test skips the exchange, so `shown` stays old and the item
    // is put on once its group appears.
    if (category.Group != group || std::exchange(category.shown, item) == item) continue;
    Apply(category, *item);
    if (!bounce) continue;
    // Ends a running punch, so that the scale read next is the resting one.
    CompleteTweens(category.PreviewTarget);
    TweenPunchScale(category.PreviewTarget, category.PreviewTarget->LocalScale() * 0.2f, 0.5f);
  }
}

// Removes the last object first, or hats would pile up. A material wins over a texture.
void ShopScene::Apply(ShopCategoryProperties& category, const CustomizationItem& item) {
  if (category.shownObject) category.shownObject->Destroy();
  category.shownObject = item.Instantiate(*category.PreviewTarget);
  if (const MaterialRef material = item.GetMaterial()) {
    category.PreviewTarget->Require<Renderer>().SetMaterial(material);
  } else if (const TextureRef texture = item.GetTexture()) {
    category.PreviewTarget->Require<Renderer>().OwnMaterial().SetTexture(texture);
  }
}

}  // namespace Hometide::Demo
