/*
 * Registers the kit's two screen templates and the debug options before `OnLoadBeforeScene`
 * creates the kit, and installs the opt-in canvas once that has run.
 */
#include "app/kit_setup.h"

#include "engine/scene/resources.h"
#include "kit/wexa.h"
#include "screens/optin/idfa_optin_ui.h"
#include "screens/privacy/gdpr_ui.h"
#include "screens/rate_us/rate_us_panel_middle.h"
#include "screens/wexa_debug_options.h"

namespace Hometide {

void SetUpKit() {
  Resources<ObjectTemplate>::Add(Wexa::AutoInitialize::kRateUsTemplate, BuildRateUsPanel);
  Resources<ObjectTemplate>::Add(Wexa::AutoInitialize::kConsentTemplate, BuildGDPRCanvas);
  WexaDebugOptions::Register();
  Wexa::AutoInitialize::OnLoadBeforeScene();
  InstallOptinCanvas();
}

}  // namespace Hometide
