#pragma once

#include "template/shop/shop_module.h"

namespace Hometide::Demo {

/// Shows what the player tries on, while the camera circles it.
class ShopScene : public Component {
public:
  struct ShopCategoryProperties {
    std::string Category;
    int Group = 0;  ///< Categories of one group are previewed together.
    Handle<Object> PreviewTarget;
    ShopModule::Item shown = nullptr;
    Handle<Object> shownObject = nullptr;
  };

  Handle<Object> cameraPivot;
  float cameraRotationSpeed = 60;  ///< Degrees a second.
  std::vector<ShopCategoryProperties> categories;

protected:
  void OnFirstFrame() override;
  void OnFrame() override;

private:
  void Refresh(bool bounce);
  static void Apply(ShopCategoryProperties& category, const CustomizationItem& item);
};

}  // namespace Hometide::Demo
