#pragma once

#include <functional>

namespace Hometide::ATTDialog {

enum class ATTManagerAuthorizationStatus { NotDetermined, Authorised, Denied, Restricted };

/// Asks for leave to track. This platform has no such dialog, so the answer comes at once.
inline void CallATTrackingDialog(const std::function<void(ATTManagerAuthorizationStatus)>& onComplete) {
  if (onComplete) onComplete(ATTManagerAuthorizationStatus::Authorised);
}

}  // namespace Hometide::ATTDialog
