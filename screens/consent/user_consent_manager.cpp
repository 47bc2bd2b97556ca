#include "screens/consent/user_consent_manager.h"

#include "engine/core/per_run.h"
#include "engine/core/settings.h"
#include "engine/scene/object.h"
#include "screens/consent/consent_window.h"
#include "screens/consent/gdpr_window_controller.h"

namespace Hometide {
namespace {

constexpr char kConsentKey[] = "cons";

}  // namespace

UserConsentManager& UserConsentManager::Instance() { return PerRun<UserConsentManager>(); }

UserConsentManager::UserConsentManager() : _noAnsweredBefore(!Settings::Has(kConsentKey)) {
  LogInfo("[Corvane User Consent Manager] 3.1 version initialized!\nGDPR answer was received: {}.",
          _noAnsweredBefore ? "False" : "True");
}

void UserConsentManager::HandleGdpr(std::function<void()> onConfirmed) {
  _hasUserConsent = Settings::GetInt(kConsentKey) > 0;
  if (_noAnsweredBefore) {
    ShowGdprScreen(std::move(onConfirmed), false);
  } else if (onConfirmed) {
    onConfirmed();
  }
}

void UserConsentManager::ShowGdprWithoutConsent() { ShowGdprScreen(nullptr, true); }

void UserConsentManager::ShowGdprWithoutConsentWithLanguage(const std::string& languageIso) {
  _userConsentLocalization.SetLanguage(languageIso);
  ShowGdprWithoutConsent();
}

void UserConsentManager::SetConsent() { Store(1); }

void UserConsentManager::RemoveConsent() { Store(-1); }

void UserConsentManager::Store(int answer) {
  Settings::SetInt(kConsentKey, answer);
  Settings::Save();
  _hasUserConsent = answer > 0;
}

void UserConsentManager::ShowGdprScreen(std::function<void()> onConfirmed, bool ignoreConsent) {
  auto& window = Instantiate(BuildConsentWindow).Require<GDPRWindowController>();
  window.Initialize(_userConsentLocalization.GetLocalization(), UserConsentSettings::Load());
  window.AddOnClickListener([this, &window, ignoreConsent] {
    if (!ignoreConsent) SetConsent();
    window.object().Destroy();
  });
  window.AddOnClickListener(std::move(onConfirmed));
}

}  // namespace Hometide
