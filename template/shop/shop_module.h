#pragma once

#include "engine/core/slot.h"
#include "template/save/save_data.h"
#include "template/shop/shop_configuration.h"

namespace Hometide {

/// The player's coins and customizations: what is unlocked, what is worn, and the steps to the next free
/// item. `ShopMenu` is its face.
class ShopModule : public Component {
public:
  using Item = const CustomizationItem*;
  using TabHolder = ShopConfiguration::TabHolder;

  Slot<const TabHolder&> OnActiveTabChanged;
  Slot<const std::vector<Item>&> OnCustomizationChanged;

  /// It must outlive the module. Null, or the one that is set, is ignored.
  void SetConfiguration(ShopConfiguration* configuration);

  ShopConfiguration* Configuration() const { return _configuration; }

  std::string ShopScene() const { return _configuration ? _configuration->ShopScene() : ""; }

  const TabHolder& GetActiveTab() const { return Tabs().at(_selectedTab); }

  void SelectTab(int index);

  int64_t Coins() const { return _saveData.coins; }

  /// The balance stops at 0.
  void IncrementCoins(int64_t amount, bool saveChanges);

  bool IsCustomizationUnlocked(const CustomizationItem& item) const {
    return item.Price <= 0 || IsCustomizationUnlocked(item.ID);
  }

  bool IsCustomizationUnlocked(const std::string& id) const;

  bool AreAllCustomizationsUnlocked(const TabHolder& tab) const { return LockedItems(tab).empty(); }

  void UnlockCustomizationItem(const CustomizationItem& item, bool saveSettings);
  void UnlockAllCustomizationItems();
  void EquipCustomizationItem(const CustomizationItem& item, bool saveChanges);

  /// One of each category: what is equipped, or while the menu is open what is being tried on.
  const std::vector<Item>& GetActiveCustomizations() const { return _active; }

  Item GetActiveCustomization(const std::string& category) const;
  std::vector<Item> GetAllCustomizations(const std::string& category) const;
  /// Default items are not searched.
  Item GetCustomizationByID(const std::string& id) const;

  void RefreshCustomization() const { OnCustomizationChanged(_active); }

  /// Between opening and closing, locked items may be tried on; closing takes them off again and saves.
  void OnShopOpening() { _cached = _active; }

  void TryOn(const CustomizationItem& item);
  void OnShopClosing();

  /// It grows by the tab's multiplier with each priced item that is unlocked.
  int64_t CalculateRandomUnlockPrice(const TabHolder& tab) const;
  /// A locked item; the cheaper, the likelier. Null if there is none.
  Item GetRandomUnlockItem(const TabHolder& tab) const;
  /// The item that the free unlocks give next, or null. A `progress` whose total is not positive is filled
  /// in.
  Item GetNextFreeCustomizationItem(bool shouldProgress, ShopConfiguration::UnlockProgress& progress);

  void SaveSettings() { StoreSaveData(_saveData); }

  void ResetSettings();

protected:
  void OnCreate() override { _saveData = LoadSaveData<ShopSaveData>(); }

private:
  const std::vector<TabHolder>& Tabs() const;
  std::vector<Item> LockedItems(const TabHolder& tab) const;
  Item PickNextFreeItem() const;
  void PutOnSavedItems();
  void SaveEquipped();

  ShopConfiguration* _configuration = nullptr;
  int _selectedTab = 0;
  std::vector<Item> _active;
  std::vector<Item> _cached;  ///< What was equipped when the menu opened.
  ShopSaveData _saveData;
};

}  // namespace Hometide
