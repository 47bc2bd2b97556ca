#pragma once

#include "engine/core/settings.h"
#include "engine/scene/component.h"
#include "screens/consent/user_consent_manager.h"

namespace Hometide {

/// A developer's aid for trying the first start: it deletes ALL stored settings and runs the consent gate.
class TestUserConsent : public Component {
protected:
  void OnFirstFrame() override {
    Settings::DeleteAll();
    Settings::Save();
    UserConsentManager::Instance().HandleGdpr(nullptr);
  }
};

}  // namespace Hometide
