#pragma once

#include <functional>
#include <optional>

#include "kit/foundation/auto_singleton.h"

namespace Hometide::Wexa {

struct SessionConsentResult {
  bool NeedsConsent = false;
  bool AdsConsent = true;

  bool operator==(const SessionConsentResult&) const = default;
};

/// The kit's own consent flow, which follows the consent block of the game-config answer. This game asks its
/// question with the consent manager instead, and never calls `Start`.
class GDPR : public AutoSingleton<GDPR> {
public:
  using Completion = std::function<void(Wexa::SessionConsentResult)>;

  /// `onComplete` runs once: at once if no question is needed, and otherwise at the player's answer.
  void Start(Completion onComplete);
  /// Takes an answer from the privacy screens, and reports it.
  void GiveConsent(bool adsConsent);

  /// Empty until it is decided.
  std::optional<Wexa::SessionConsentResult> SessionConsentResult;

private:
  void Finish(Wexa::SessionConsentResult result);

  Completion _completeAction;
};

}  // namespace Hometide::Wexa
