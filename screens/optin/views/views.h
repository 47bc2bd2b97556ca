#pragma once

#include "screens/optin/views/optin_view.h"

namespace Hometide {

/// Adds the view of the test's popup type to the controller's canvas. Null for a type that has none.
Object* OpenOptinView(IDFAOptinUI& controller, const OptinPlan& plan);

/// A strip that leads to the system's tracking settings.
class IDFAOptinBanner : public Component {
protected:
  void OnCreate() override;
};

}  // namespace Hometide
