/*
 * Initializes the social SDK and activates the app after each successful start and on later
 * resumes.
 */
#include "kit/facebook_initializer.h"

#include "kit/foundation/log.h"
#include "platform/social_events.h"

namespace Hometide::Wexa {

void FacebookInitializer::OnCreate() {
  AutoSingletonComponent::OnCreate();
  object().KeepAcrossScenes();
}

void FacebookInitializer::Init() {
  SocialEvents::Instance().SetLimitEventUsage(false);
  StartSdk();
}

void FacebookInitializer::StartSdk() {
  // The callback may come after the component is gone, so it holds a handle and tests it.
  SocialEvents::Instance().Initialize([self = Handle(this)] {
    if (self) self->InitCallback();
  });
}

void FacebookInitializer::InitCallback() {
  if (!SocialEvents::Instance().IsInitialized()) {
    Log::Error("InitCallback", "Failed to initialize FacebookSDK.");
    return;
  }
  _didInit = true;
  SocialEvents::Instance().ActivateApp();
}

void FacebookInitializer::OnPause(bool paused) {
  // Until a start has succeeded, resuming does nothing. Afterwards it activates the app directly,
  // or restarts the SDK and leaves the activation to InitCallback.
  if (paused || !_didInit) return;
  if (SocialEvents::Instance().IsInitialized()) {
    SocialEvents::Instance().ActivateApp();
  } else {
    StartSdk();
  }
}

}  // namespace Hometide::Wexa
