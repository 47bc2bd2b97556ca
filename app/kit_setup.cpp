#include "app/kit_setup.h"

#include "engine/scene/resources.h"
#include "kit/wexa.h"
#include "screens/rate_us/rate_us_panel_middle.h"

namespace Hometide {

void SetUpKit() {
  Resources<ObjectTemplate>::Add(Wexa::AutoInitialize::kRateUsTemplate, BuildRateUsPanel);
  Wexa::AutoInitialize::OnLoadBeforeScene();
}

}  // namespace Hometide
