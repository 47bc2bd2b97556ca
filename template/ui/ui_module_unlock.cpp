/*
 * Shows progress towards the next free shop item and, when it is reached, offers to equip it.
 * PlayNextUnlockAnimation picks the item and prepares the panel, and NextUnlockRoutine then fills
 * the bar by one step while the next-level button is disabled. Reaching the total swaps the
 * percentage and lock for the equip button and sets off the celebration.
 */
#include "engine/core/time.h"
#include "template/audio/audio_module.h"
#include "template/shop/shop_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"

namespace Hometide {
namespace {

// Time the bar takes to fill by one whole step.
constexpr float kSecondsPerStep = 1.653f;

}  // namespace

void UIModule::PlayNextUnlockAnimation(int unlockProgressCurrent, int unlockProgressTotal) {
  // A call during a running animation is dropped, so two routines never drive the same bar.
  if (_nextUnlockRoutine.IsRunning()) return;
  ShopConfiguration::UnlockProgress progress{unlockProgressCurrent, unlockProgressTotal};
  const Handle<ShopModule>& shop = Tessary::Instance->shopModule;
  const CustomizationItem* item = shop ? shop->GetNextFreeCustomizationItem(true, progress) : nullptr;
  if (!item) return Hide(UIElementType::NextUnlockPanel);

  Show(UIElementType::NextUnlockPanel);
  _views->nextUnlockIcon->sprite = item->Icon;
  // Assigned rather than added with Bind: the panel is reused, and a handler left from an earlier
  // item would equip that one as well.
  _views->nextUnlockEquipButton->onClick = [button = _views->nextUnlockEquipButton, shop, item] {
    button->interactable = false;
    shop->EquipCustomizationItem(*item, shop->Configuration()->AutoSaveFreeUnlockProgress);
    Tessary::Audio().PlayButtonClickAudio(AudioModule::ButtonState::Positive);
  };
  // Takes the numbers from progress as they stand after the shop has been asked, not from the
  // arguments.
  _nextUnlockRoutine = StartRoutine(
      NextUnlockRoutine(static_cast<float>(progress.current), static_cast<float>(progress.total)));
}

// With current 2 and total 5, the bar starts at 40%, waits a second and climbs to 60%. If current
// already equals total, both the wait and the climb are skipped and the item shows as unlocked at
// once.
Routine UIModule::NextUnlockRoutine(float current, float total) {
  const UIViews& views = *_views;
  const auto showSteps = [&](float steps) {
    views.nextUnlockProgress->fillAmount = steps / total;
    // The cast drops the fraction, so one step of three reads 33%.
    views.nextUnlockProgressText->text = fmt::format("{}%", static_cast<int>(steps * 100 / total));
  };
  const auto showUnlocked = [&](bool unlocked) {
    views.nextUnlockProgressText->SetEnabled(!unlocked);
    views.nextUnlockLockIcon->SetActive(!unlocked);
    views.nextUnlockUnlockedAnim->object().SetActive(unlocked);
    views.nextUnlockEquipButton->object().SetActive(unlocked);
  };
  SetInteractable({views.nextLevelButton}, false);
  showUnlocked(false);
  showSteps(current);

  const float target = std::min(current + 1, total);
  if (current < total) co_await WaitReal(1);
  for (; current < target; current += Time::Delta() / kSecondsPerStep) {
    showSteps(current);
    co_await NextFrame();
  }
  // The loop ends with current at or past the target, so the exact value is drawn once more.
  showSteps(target);
  if (target >= total) {
    showUnlocked(true);
    views.nextUnlockUnlockedAnim->Play();
    views.nextUnlockEquipButton->interactable = true;
    PlayCelebrationParticles();
  }
  SetInteractable({views.nextLevelButton}, true);
}

}  // namespace Hometide
