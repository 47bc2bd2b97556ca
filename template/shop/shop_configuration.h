#pragma once

#include "engine/canvas/sprite.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace Hometide {

/// Something to wear or to paint with: a scene object, a material or a texture, given directly or as a
/// resource.
struct CustomizationItem {
  std::string ID;     ///< The key in the save file.
  int64_t Price = 0;  ///< At 0 or less it is free.
  Sprite Icon;
  std::string Category;  ///< Taken from its tab.

  ObjectTemplate objectTemplate;
  MaterialRef material;
  TextureRef texture;
  std::string resourcePath;
  Vec3 position = kZero;  ///< Of an object, in its holder.
  Vec3 rotation = kZero;
  Vec3 scale = kOne;

  /// Null if it is no scene object.
  Object* Instantiate(Object& holder) const;
  MaterialRef GetMaterial() const;
  TextureRef GetTexture() const;
};

/// The data asset "ShopConfiguration".
struct ShopConfiguration {
  struct TabHolder {
    std::string Category;
    Sprite Icon;
    int64_t RandomUnlockPrice = 0;  ///< Above 0, the tab's items are drawn by lot and not picked.
    double RandomUnlockPriceMultiplier = 1;
    CustomizationItem DefaultItem;
    std::vector<CustomizationItem> Items;
  };

  struct UnlockProgress {
    int current = 0;
    int total = 0;
  };

  static constexpr std::array kDefaultIntervals{4, 8, 12};

  std::vector<TabHolder> Tabs;
  /// The steps to each free item; the last entry repeats.
  std::vector<int> freeUnlockIntervals{kDefaultIntervals.begin(), kDefaultIntervals.end()};
  bool AutoSaveFreeUnlockProgress = true;
  /// Empty if the shop is a menu over the current scene.
  std::string shopScene;

  /// `shopScene`, which is dropped with an error if it is not in the build.
  const std::string& ShopScene();
  UnlockProgress GetFreeUnlockProgress(int stepsTaken) const;
};

}  // namespace Hometide
