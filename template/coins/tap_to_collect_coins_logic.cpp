/*
 * Pays out a reward tap by tap. In a frame with a new touch, Run takes a share off gainedCoins and
 * has the UI spawn it at coinSource.
 */
#include "template/coins/tap_to_collect_coins_logic.h"

#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

bool TapToCollectCoinsLogic::AnyPointerPressedThisFrame() {
  return std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

Routine TapToCollectCoinsLogic::Run() {
  if (gainedCoins <= 0) co_return;
  // Rounds up, so the taps asked for are enough: 10 coins over 4 clicks give 9 / 4 + 1 = 3, paid
  // as 3, 3, 3 and 1.
  const int coinsPerClick = (gainedCoins - 1) / std::max(requiredClicks, 1) + 1;
  UIModule& ui = Tessary::UI();
  ui.Show(UIElementType::TotalCoinsText);
  ui.SetTapToDoStuffTutorialLabel("Tap to Collect Coins");

  for (float hintAt = 0; gainedCoins > 0; co_await NextFrame()) {
    // Zero shows the hint on the first pass; infinity then keeps this from running again until a
    // tap sets a new time.
    if (Time::Now() >= hintAt) {
      hintAt = kInfinity;
      ui.Show(UIElementType::TapToDoStuffTutorial);
    }
    if (!AnyPointerPressedThisFrame()) continue;
    const int coins = std::min(coinsPerClick, gainedCoins);
    gainedCoins -= coins;
    ui.SpawnCollectedCoins(coinSource->Position(), coins, coinScaleMultiplier, coinsSpreadAmount);
    Haptics::Play(Haptic::MediumImpact);
    hintAt = Time::Now() + kHintSeconds;
    ui.Hide(UIElementType::TapToDoStuffTutorial);
    if (onClick) onClick();
  }
  co_await Wait(1);
}

}  // namespace Hometide
