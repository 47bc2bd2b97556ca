/*
 * Runs the shop menu on top of `ShopModule`, which holds the coins and the items. Showing the menu
 * builds the tabs and selects the active one; selecting a tab fills the grid and selects the worn
 * item; selecting a tile tries its item on and refreshes the buy button. A purchase pays and
 * unlocks at once, then either awards the item directly or first runs the highlight of a draw.
 * While that routine runs, clicks on tabs, tiles and the buy button change nothing, and hiding the
 * menu stops it.
 */
#include "template/shop/shop_menu.h"

#include "engine/canvas/canvas.h"
#include "engine/input/haptics.h"
#include "engine/scene/scenes.h"
#include "template/audio/audio_module.h"
#include "template/gallery/gallery_module.h"
#include "template/helpers/extension_functions.h"
#include "template/services/analytics_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {
namespace {

using enum AudioModule::ButtonState;

ShopModule& Shop() { return Tessary::Shop(); }

bool IsDrawTab() { return Shop().GetActiveTab().RandomUnlockPrice > 0; }

// In a draw tab the price belongs to the tab, so `item` plays no part in it.
int64_t PriceOf(const CustomizationItem& item) {
  return IsDrawTab() ? Shop().CalculateRandomUnlockPrice(Shop().GetActiveTab()) : item.Price;
}

}  // namespace

void ShopMenu::OnCreate() {
  Tessary::UI().OnUIElementShown.Add(this, [this](UIElementType type) {
    if (type == UIElementType::ShopMenu) Open();
  });
  Tessary::UI().OnUIElementHidden.Add(this, [this](UIElementType type) {
    if (type != UIElementType::ShopMenu) return;
    // Stopped before closing, so that the draw cannot award anything to a closed shop. The item
    // was unlocked and saved before the draw began, so the player keeps it.
    _randomUnlock.Stop();
    Shop().OnShopClosing();
  });
  grid->onTileClicked += [this](int index) {
    OnShopItemClicked(index);
    Tessary::Audio().PlayButtonClickAudio();
  };
  buyButton->onClick += [this] { OnBuyPressed(); };
  closeButton->onClick += [this] {
    if (!Tessary::UI().IsVisible(UIElementType::ShopMenu)) return;
    ReturnToMainMenu();
  };
}

void ShopMenu::Open() {
  if (!Shop().Configuration() || Shop().Configuration()->Tabs.empty()) {
    LogWarning("Call SetConfiguration before displaying the Shop!");
    return ReturnToMainMenu();
  }
  coinsText->text = std::to_string(Shop().Coins());
  // Must come before `OnTabClicked`, which tries on the worn item: this call notes what was
  // equipped, and closing falls back to it.
  Shop().OnShopOpening();
  BuildTabs();
  // `GetActiveTab` returns a reference into this same vector, so the distance from its first entry
  // is the tab's index.
  OnTabClicked(static_cast<int>(&Shop().GetActiveTab() - Shop().Configuration()->Tabs.data()));
}

void ShopMenu::BuildTabs() {
  // The exchange empties `_tabs` first, so the indices taken from its size below start at 0 again.
  for (const auto& tab : std::exchange(_tabs, {})) tab->SetActive(false).Destroy();
  for (const auto& tab : Shop().Configuration()->Tabs) {
    Object& view = Instantiate(tabTemplate, tabsHolder.Get());
    view.Find("Icon")->Require<Picture>().sprite = tab.Icon;
    view.Require<Button>().onClick += [this, index = static_cast<int>(_tabs.size())] {
      OnTabClicked(index);
      Tessary::Audio().PlayButtonClickAudio();
    };
    _tabs.emplace_back(view);
  }
}

void ShopMenu::OnTabClicked(int index) {
  if (_randomUnlock.IsRunning()) return;
  Shop().SelectTab(index);
  for (int i = 0; i < std::ssize(_tabs); ++i)
    _tabs[i]->Require<Picture>().sprite = i == index ? tabActiveSprite : tabInactiveSprite;

  const ShopModule::TabHolder& tab = Shop().GetActiveTab();
  // Tile 0 is the default item, and tile i + 1 is entry i of the tab's `Items`. These are pointers
  // into the configuration, whose lists must not change while the menu uses them.
  _items = {&tab.DefaultItem};
  for (const CustomizationItem& item : tab.Items) _items.push_back(&item);
  grid->Resize(static_cast<int>(_items.size()));
  int worn = -1;
  for (int i = 0; i < grid->Count(); ++i) {
    ShowTile(i);
    if (std::ranges::count(Shop().GetActiveCustomizations(), _items[i]) > 0) worn = i;
  }
  buyButtonLabelText->text = IsDrawTab() ? "RANDOM UNLOCK" : "BUY";
  // If nothing in this tab is worn, -1 clears the selection and nothing is tried on.
  OnShopItemClicked(worn);
}

void ShopMenu::ShowTile(int index) const {
  const CustomizationItem& item = *_items[index];
  const bool unlocked = Shop().IsCustomizationUnlocked(item);
  const bool showPrice = !unlocked && !IsDrawTab();
  (*grid)[index].Show(item.Icon, unlocked, showPrice ? std::to_string(item.Price) : "", showPrice);
}

void ShopMenu::OnShopItemClicked(int index) {
  if (_randomUnlock.IsRunning()) return;
  _selectedItem = index;
  grid->Highlight(index);
  RefreshBuyButton();
  if (index >= 0) Shop().TryOn(*_items.at(index));
}

void ShopMenu::RefreshBuyButton() const {
  // With no selection the default item stands in, to keep the index valid. `ShopModule` lists
  // default items as unlocked, so the button is then hidden outside draw tabs.
  const CustomizationItem& item = *_items.at(std::max(_selectedItem, 0));
  const bool forSale = IsDrawTab() ? !Shop().AreAllCustomizationsUnlocked(Shop().GetActiveTab())
                                   : !Shop().IsCustomizationUnlocked(item);
  buyButton->object().SetActive(forSale);
  buyButton->interactable = Shop().Coins() >= PriceOf(item);
  buyButton->object().GetOrAdd<CanvasGroup>().alpha = buyButton->interactable ? 1 : 0.75f;
  buyButtonPriceText->text = std::to_string(PriceOf(item));
}

void ShopMenu::OnBuyPressed() {
  const bool bought = BuyItem(false);
  // A successful draw stays silent here, since the routine plays its own sound when the highlight
  // stops.
  if (!bought || !IsDrawTab()) Tessary::Audio().PlayButtonClickAudio(bought ? Positive : Negative);
  RefreshBuyButton();
}

bool ShopMenu::BuyItem(bool viaVideoAd) {
  // True means "not refused", so a press during a draw, or for an item already owned, gives no
  // negative feedback.
  if (_randomUnlock.IsRunning()) return true;
  if (!IsDrawTab() && _selectedItem < 0) return false;
  const ShopModule::Item item =
      IsDrawTab() ? Shop().GetRandomUnlockItem(Shop().GetActiveTab()) : _items[_selectedItem];
  if (!item || Shop().IsCustomizationUnlocked(*item)) return true;

  const int64_t price = viaVideoAd ? 0 : PriceOf(*item);
  if (Shop().Coins() < price) {
    ButtonNotFunctionalFeedback(*buyButton);
    Haptics::Play(Haptic::Warning);
    return false;
  }
  // Not saved here: the unlock below saves, so a single write records both the payment and the
  // item.
  Shop().IncrementCoins(-price, false);
  coinsText->text = std::to_string(Shop().Coins());
  Shop().UnlockCustomizationItem(*item, true);
  if (IsDrawTab()) {
    _randomUnlock = StartRoutine(RandomUnlockRoutine(item));
  } else {
    Award(_selectedItem);
  }
  const Handle<GalleryModule>& gallery = Tessary::Instance->galleryModule;
  // Sent after payment, so `Coins()` is the final balance. Without a gallery the level is reported
  // as 0.
  Tessary::Analytics().TransactionEvent((viaVideoAd ? "rewarded_ad_" : "buy_") + item->Category,
                                        gallery ? gallery->ActiveLevelIndex() : 0, price, Shop().Coins(),
                                        item->ID);
  return true;
}

Routine ShopMenu::RandomUnlockRoutine(ShopModule::Item won) {
  // The tile that was won still shows as locked.
  std::vector<int> candidates;
  for (int i = 0; i < grid->Count(); ++i) {
    if (!(*grid)[i].IsUnlocked()) candidates.push_back(i);
  }
  const int target = static_cast<int>(std::ranges::find(_items, won) - _items.begin());
  const int count = static_cast<int>(candidates.size());
  const int place = static_cast<int>(std::ranges::find(candidates, target) - candidates.begin());
  // Whole rounds that make up at least `kFewestMoves`, then on to the winner. With 4 candidates
  // and the winner at place 2, that is 16 + 2 + 1 = 19 moves; the last has index 18, and 18 % 4 is
  // 2. A lone candidate needs no moves and is awarded at once.
  const int moves = count < 2 ? 0 : (kFewestMoves + count - 1) / count * count + place + 1;
  for (int move = 0; move < moves; ++move) {
    grid->Highlight(candidates[move % count]);
    grid->ScrollTo(candidates[move % count]);
    Tessary::Audio().PlayButtonClickAudio();
    Haptics::Play(Haptic::Selection);
    // The curve is given the share of moves done, from 0 to just under 1; its result sets the
    // pause between 0.1 and 0.5.
    co_await Wait(Lerp(0.1f, 0.5f,
                       randomUnlockSwapCurve.Evaluate(static_cast<float>(move) / static_cast<float>(moves))));
  }
  // Cleared before `Award`, because `OnShopItemClicked` returns early while a draw is running and
  // would leave the won item unselected.
  _randomUnlock = {};
  Award(target);
  Tessary::Audio().PlayButtonClickAudio(Positive);
  Tessary::UI().PlayCelebrationParticles();
}

void ShopMenu::Award(int index) {
  // Not saved yet: closing the shop writes the equipped items.
  Shop().EquipCustomizationItem(*_items[index], false);
  ShowTile(index);
  // Also refreshes the buy button, as a draw tab's price may have risen and its last item may be
  // gone.
  OnShopItemClicked(index);
  Haptics::Play(Haptic::Success);
}

void ShopMenu::ReturnToMainMenu() const {
  UIModule& ui = Tessary::UI();
  // A shop that is a menu over the current scene just swaps menus. Only a shop in its own scene,
  // which must be the active one, fades back to the scene it was entered from.
  if (Shop().ShopScene().empty() || Shop().ShopScene() != Scenes::ActiveName())
    return ui.SwitchMenu(UIElementType::ShopMenu, UIElementType::MainMenu);
  ui.Hide(UIElementType::ShopMenu, 0.25f);
  ui.FadeToScene(ui.ShopPrecedingSceneIndex);
  Tessary::Audio().PlayButtonClickAudio();
}

}  // namespace Hometide
