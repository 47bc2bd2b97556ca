/*
 * Turns the shop's data asset into things the game can use: the object, material or texture behind
 * an item, the scene of the shop, and the position within the free unlock steps. Empty or unusable
 * settings lead to a fallback rather than a failure.
 */
#include "template/shop/shop_configuration.h"

#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"

namespace Hometide {
namespace {

// The item's own value wins, and the resource is loaded only if that value is empty. If loading
// finds nothing, the empty value is returned, so callers must test the result.
template <class T>
T OwnOrResource(const T& own, const std::string& path) {
  const T* resource = own ? nullptr : Resources<T>::Load(path);
  return resource ? *resource : own;
}

}  // namespace

Object* CustomizationItem::Instantiate(Object& holder) const {
  const ObjectTemplate build = OwnOrResource(objectTemplate, resourcePath);
  return build ? &Hometide::Instantiate(build, &holder)
                      .SetLocalPosition(position)
                      .SetLocalEuler(rotation)
                      .SetLocalScale(scale)
               : nullptr;
}

MaterialRef CustomizationItem::GetMaterial() const { return OwnOrResource(material, resourcePath); }

TextureRef CustomizationItem::GetTexture() const { return OwnOrResource(texture, resourcePath); }

const std::string& ShopConfiguration::ShopScene() {
  if (!shopScene.empty() && Scenes::IndexOf(shopScene) < 0) {
    LogError("Tessary.UI has the following 'Shop Scene' but it is not added to the Build Settings: {}",
             std::exchange(shopScene, ""));
  }
  return shopScene;
}

// With intervals 4, 8 and 12, 14 steps lose 4 and then 8, which gives 2 of 12. After 30 steps 6
// are left over, so the last interval repeats at 6 of 12.
ShopConfiguration::UnlockProgress ShopConfiguration::GetFreeUnlockProgress(int stepsTaken) const {
  std::span<const int> intervals = freeUnlockIntervals;
  // One entry of 0 or less replaces the whole list, as the remainder below must not divide by 0.
  if (intervals.empty() || std::ranges::min(intervals) <= 0) intervals = kDefaultIntervals;
  for (const int interval : intervals) {
    if (stepsTaken < interval) return {stepsTaken, interval};
    stepsTaken -= interval;
  }
  return {stepsTaken % intervals.back(), intervals.back()};
}

}  // namespace Hometide
