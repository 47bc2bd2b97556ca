#include "template/ui/rate_script.h"

#include "platform/device.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {

void RateScript::OnStartClick(const Object& star) {
  Device& device = Device::Instance();
  if (std::strtol(star.name.c_str(), nullptr, 10) > 3)
    device.OpenUrl("market://details?id=" + device.Facts().appIdentifier);
  OnCloseClick();
}

void RateScript::OnCloseClick() { Tessary::UI().ShowRateUS(false); }

}  // namespace Hometide
