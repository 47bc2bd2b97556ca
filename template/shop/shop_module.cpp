/*
 * Keeps the player's coins, unlocked items and worn items, and changes them for the menu and for
 * free unlocks. Saved data holds item IDs, while the module works with pointers into the
 * configuration, so `SetConfiguration` must run after the save is loaded and the item lists must
 * stay put from then on. `_active` is what is worn or tried on, and `_cached` is what closing the
 * shop falls back to. Methods with a save flag change memory first and write the file only on
 * request, which lets a caller join several changes in one write.
 */
#include "template/shop/shop_module.h"

#include "engine/core/random.h"
#include "template/services/analytics_module.h"
#include "template/tessary.h"

namespace Hometide {
namespace {

using Item = ShopModule::Item;

Item OfCategory(const std::vector<Item>& items, const std::string& category) {
  const auto found = std::ranges::find(items, category, &CustomizationItem::Category);
  return found == items.end() ? nullptr : *found;
}

// Keeps one item for each category. The new item goes to the end, so the order of `worn` carries
// no meaning.
void Wear(std::vector<Item>& worn, const CustomizationItem& item) {
  std::erase(worn, OfCategory(worn, item.Category));
  worn.push_back(&item);
}

}  // namespace

void ShopModule::SetConfiguration(ShopConfiguration* configuration) {
  if (!configuration || configuration == _configuration) return;
  _configuration = configuration;
  // The old index may not exist in the new configuration.
  _selectedTab = 0;
  // Items get their category from the tab, because wearing, replacing and taking off all look
  // items up by it.
  for (TabHolder& tab : configuration->Tabs) {
    tab.DefaultItem.Category = tab.Category;
    for (CustomizationItem& item : tab.Items) item.Category = tab.Category;
  }
  PutOnSavedItems();
}

// Chooses one item for each tab: the first whose ID was saved as equipped, or else the default.
// Default items are marked as unlocked in memory, to be written with the next save. Listeners are
// not told; `RefreshCustomization` does that.
void ShopModule::PutOnSavedItems() {
  _active.clear();
  _cached.clear();
  for (const TabHolder& tab : Tabs()) {
    const auto equipped =
        std::ranges::find_first_of(tab.Items, _saveData.equippedItems, {}, &CustomizationItem::ID);
    _active.push_back(equipped == tab.Items.end() ? &tab.DefaultItem : &*equipped);
    if (!IsCustomizationUnlocked(tab.DefaultItem.ID)) _saveData.unlockedItems.push_back(tab.DefaultItem.ID);
  }
}

const std::vector<ShopModule::TabHolder>& ShopModule::Tabs() const {
  // Static, since a reference to it is returned. Loops over the tabs then simply do nothing
  // without a configuration, whereas `GetActiveTab` throws.
  static const std::vector<TabHolder> kNone;
  return _configuration ? _configuration->Tabs : kNone;
}

void ShopModule::SelectTab(int index) {
  // The index is not checked here; if it is out of range, `GetActiveTab` throws.
  if (std::exchange(_selectedTab, index) != index) OnActiveTabChanged(GetActiveTab());
}

void ShopModule::IncrementCoins(int64_t amount, bool saveChanges) {
  if (amount == 0) return;
  // With 30 coins, -50 is cut to -30 and leaves 0. The upper limit keeps the sum from overflowing.
  // Both limits rely on a balance that is not negative, which loading checks.
  _saveData.coins += std::clamp(amount, -Coins(), INT64_MAX - Coins());
  if (saveChanges) SaveSettings();
}

bool ShopModule::IsCustomizationUnlocked(const std::string& id) const {
  return std::ranges::count(_saveData.unlockedItems, id) > 0;
}

std::vector<Item> ShopModule::LockedItems(const TabHolder& tab) const {
  std::vector<Item> locked;
  for (const CustomizationItem& item : tab.Items) {
    if (!IsCustomizationUnlocked(item)) locked.push_back(&item);
  }
  return locked;
}

void ShopModule::UnlockCustomizationItem(const CustomizationItem& item, bool saveSettings) {
  if (IsCustomizationUnlocked(item)) return;
  _saveData.unlockedItems.push_back(item.ID);
  if (saveSettings) SaveSettings();
}

void ShopModule::UnlockAllCustomizationItems() {
  // Rebuilt from the configuration, so IDs that it no longer lists are dropped.
  _saveData.unlockedItems.clear();
  for (const TabHolder& tab : Tabs()) {
    for (const CustomizationItem& item : tab.Items) _saveData.unlockedItems.push_back(item.ID);
  }
  SaveSettings();
}

void ShopModule::EquipCustomizationItem(const CustomizationItem& item, bool saveChanges) {
  // Also put into `_cached`, or closing the shop could bring back the item worn before.
  Wear(_cached, item);
  Wear(_active, item);
  if (saveChanges) SaveEquipped();
}

void ShopModule::SaveEquipped() {
  _saveData.equippedItems.clear();
  for (const Item item : _active) _saveData.equippedItems.push_back(item->ID);
  SaveSettings();
}

Item ShopModule::GetActiveCustomization(const std::string& category) const {
  return OfCategory(_active, category);
}

std::vector<Item> ShopModule::GetAllCustomizations(const std::string& category) const {
  std::vector<Item> all;
  for (const TabHolder& tab : Tabs()) {
    if (tab.Category != category) continue;
    all.push_back(&tab.DefaultItem);
    for (const CustomizationItem& item : tab.Items) all.push_back(&item);
  }
  return all;
}

Item ShopModule::GetCustomizationByID(const std::string& id) const {
  for (const TabHolder& tab : Tabs()) {
    if (const auto found = std::ranges::find(tab.Items, id, &CustomizationItem::ID); found != tab.Items.end())
      return &*found;
  }
  return nullptr;
}

void ShopModule::TryOn(const CustomizationItem& item) {
  Wear(_active, item);
  RefreshCustomization();
}

void ShopModule::OnShopClosing() {
  // Without a configuration nothing is worn, and saving that would wipe what the file says is equipped.
  if (!_configuration) return;
  // Kept for comparison, so listeners are told only if something was taken off.
  const std::vector<Item> triedOn = _active;
  for (Item& item : _active) {
    // Only locked items are swapped for the one equipped at opening. An unlocked item that was
    // merely tried on stays on and is saved as equipped.
    if (!IsCustomizationUnlocked(*item)) item = OfCategory(_cached, item->Category);
  }
  // The lookup gives null if nothing of that category was equipped, and `SaveEquipped` reads
  // through each pointer.
  std::erase(_active, nullptr);
  if (_active != triedOn) RefreshCustomization();
  SaveEquipped();
}

// At a base of 100 and a multiplier of 1.5, two unlocked priced items give 100 * 1.5 * 1.5 = 225.
// Free items do not raise the price.
int64_t ShopModule::CalculateRandomUnlockPrice(const TabHolder& tab) const {
  auto price = static_cast<double>(tab.RandomUnlockPrice);
  for (const CustomizationItem& item : tab.Items) {
    if (item.Price > 0 && IsCustomizationUnlocked(item)) price *= tab.RandomUnlockPriceMultiplier;
  }
  // Capped below the largest `int64_t`, since converting a greater double would be undefined.
  return static_cast<int64_t>(std::min(price, 1e18));
}

Item ShopModule::GetRandomUnlockItem(const TabHolder& tab) const {
  const std::vector<Item> locked = LockedItems(tab);
  // Locked items have a price above 0, so this never divides by 0. Items at 100 and 300 weigh
  // 1/100 and 1/300, which makes the first win three times in four.
  const auto weight = [](Item item) { return 1 / static_cast<float>(item->Price); };
  float draw =
      Random::Range(0.0f, std::transform_reduce(locked.begin(), locked.end(), 0.0f, std::plus(), weight));
  for (const Item item : locked) {
    draw -= weight(item);
    if (draw <= 0) return item;
  }
  // Rounding may leave a little of `draw` after the last item, which then wins.
  return locked.empty() ? nullptr : locked.back();
}

Item ShopModule::PickNextFreeItem() const {
  const int tabCount = static_cast<int>(Tabs().size());
  Item cheapest = nullptr;
  // Starts at a random tab, wraps around, and stops after the first tab with a locked item. The
  // result is the cheapest of that tab, not of the whole shop.
  for (int i = 0, first = Random::Range(0, tabCount); i < tabCount && !cheapest; ++i) {
    for (const Item item : LockedItems(Tabs()[(first + i) % tabCount])) {
      if (!cheapest || item->Price < cheapest->Price ||
          (item->Price == cheapest->Price && Random::Value() < 0.5f))
        cheapest = item;
    }
  }
  return cheapest;
}

Item ShopModule::GetNextFreeCustomizationItem(bool shouldProgress,
                                              ShopConfiguration::UnlockProgress& progress) {
  if (!_configuration) return nullptr;
  if (progress.total <= 0) progress = _configuration->GetFreeUnlockProgress(_saveData.nextFreeUnlockProgress);
  Item item = GetCustomizationByID(_saveData.nextFreeUnlock.value_or(""));
  // The promised item is kept from call to call until it is unlocked, for instance by buying it;
  // then another is picked.
  if (!item || IsCustomizationUnlocked(item->ID)) item = PickNextFreeItem();
  if (!item) return nullptr;

  const bool isNew = std::exchange(_saveData.nextFreeUnlock, item->ID) != item->ID;
  if (shouldProgress && _saveData.nextFreeUnlockProgress < INT32_MAX) ++_saveData.nextFreeUnlockProgress;
  // `progress` describes the state before this step, so 3 of 4 unlocks the item now. It is not
  // advanced here, and the caller still sees 3.
  if (shouldProgress && progress.current + 1 >= progress.total) {
    UnlockCustomizationItem(*item, false);
    Tessary::Analytics().TransactionEvent("free_unlock_" + item->Category, 0, 0, Coins(), item->ID);
  }
  // Without automatic saving the step stays in memory until something else saves.
  if ((isNew || shouldProgress) && _configuration->AutoSaveFreeUnlockProgress) SaveSettings();
  return item;
}

void ShopModule::ResetSettings() {
  DeleteSaveData<ShopSaveData>();
  _saveData = {};
  // The worn items and the unlocked defaults came from the old data, so they are chosen anew.
  PutOnSavedItems();
}

}  // namespace Hometide
