/*
 * Turns the popup type of an opt-in plan into a view on the controller's canvas and opens it at
 * once. One template serves all the supported types, so a view class needs nothing more than an
 * `Open` that accepts the same three arguments. The banner works apart from this: it builds its
 * strip when created and wires one button to the system's settings and the other to the
 * controller.
 */
#include "screens/optin/views/views.h"

#include "screens/optin/idfa_optin_ui.h"
#include "screens/optin/views/are_you_sure_views.h"
#include "screens/optin/views/more_info_views.h"
#include "screens/optin/views/plain_views.h"
#include "screens/optin/views/rich_view.h"
#include "screens/optin/views/tap_views.h"

namespace Hometide {
namespace {

template <class View>
Object* Open(IDFAOptinUI& controller, const OptinPlan& plan, bool animated = false) {
  View& view = Art::Ui::AddRect(controller.object(), "View").Add<View>();
  view.Open(controller, plan, animated);
  return &view.object();
}

}  // namespace

Object* OpenOptinView(IDFAOptinUI& controller, const OptinPlan& plan) {
  constexpr bool kAnimated = true;
  // The server's numbers and those of the designs have drifted apart.
  switch (plan.popupType) {
    // Class numbers can't be derived from the type: 6 opens `IDFAOptinPopupType4` and 18 opens
    // `IDFAOptinPopupType13`. Numbers in the gaps, such as 3 or 17, fall through to null.
    case 1: return Open<IDFAOptinPopupType1>(controller, plan, kAnimated);
    case 2: return Open<IDFAOptinPopupType2>(controller, plan, kAnimated);
    case 6: return Open<IDFAOptinPopupType4>(controller, plan, kAnimated);
    case 9: return Open<IDFAOptinPopupType5>(controller, plan);
    case 10: return Open<IDFAOptinPopupType6>(controller, plan, kAnimated);
    case 11: return Open<IDFAOptinPopupType7>(controller, plan);
    case 12: return Open<IDFAOptinPopupType8>(controller, plan);
    case 13: return Open<IDFAOptinPopupType9>(controller, plan);
    case 14: return Open<IDFAOptinPopupType10>(controller, plan);
    case 15: return Open<IDFAOptinPopupType11>(controller, plan);
    case 16: return Open<IDFAOptinPopupType12>(controller, plan);
    case 18: return Open<IDFAOptinPopupType13>(controller, plan);
    case 19: return Open<IDFAOptinPopupType14>(controller, plan);
    default: return nullptr;
  }
}

void IDFAOptinBanner::OnCreate() {
  const Banner banner = AddBanner(object(), Art::Ui::Emoji("🎯"), "Allow tracking for ads that suit you");
  banner.settings.onClick += [] { SystemDialogs::Instance().GoToTrackingSettings(); };
  // The controller is looked up among the parents at creation, so the banner has to be placed
  // below it beforehand.
  banner.close.onClick.Add(object().GetInParents<IDFAOptinUI>(), &IDFAOptinUI::DisableAll);
}

}  // namespace Hometide
