#pragma once

#include "engine/tween/curve.h"
#include "template/shop/shop_module.h"
#include "template/ui/tile_grid.h"

namespace Hometide {

/// The shop's menu: tabs of items to try on, to buy, or to draw by lot. It has no button to pay by
/// watching a video, since `AdsModule` never has one to show.
class ShopMenu : public Component {
public:
  static constexpr int kFewestMoves = 15;  ///< Of the highlight, in a draw.

  Handle<TileGrid> grid;
  Handle<Object> tabsHolder;
  /// Builds one tab's button, with a `Picture` of its own and a child "Icon".
  ObjectTemplate tabTemplate;
  Sprite tabActiveSprite, tabInactiveSprite;
  Handle<Button> closeButton, buyButton;
  Handle<Label> coinsText, buyButtonLabelText, buyButtonPriceText;
  Curve randomUnlockSwapCurve;  ///< How the draw slows down.

  // All three do nothing while a draw is running.
  void OnTabClicked(int index);
  /// -1 selects nothing.
  void OnShopItemClicked(int index);
  /// False if the purchase was refused.
  bool BuyItem(bool viaVideoAd);

  void ReturnToMainMenu() const;

protected:
  void OnCreate() override;

private:
  void Open();
  void BuildTabs();
  void ShowTile(int index) const;
  void RefreshBuyButton() const;
  void OnBuyPressed();
  Routine RandomUnlockRoutine(ShopModule::Item won);
  void Award(int index);

  std::vector<ShopModule::Item> _items;  ///< By tile.
  std::vector<Handle<Object>> _tabs;
  int _selectedItem = -1;
  RoutineId _randomUnlock;
};

}  // namespace Hometide
