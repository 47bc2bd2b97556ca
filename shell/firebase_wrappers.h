#pragma once

namespace Hometide::FirebaseAppWrapper {

/// A load hook, before the first scene. Once Firebase's dependencies are confirmed it sets up analytics and
/// makes Remote Config the provider of the remote-config service.
void Bootstrap();
/// Whether they have been confirmed.
bool IsAppReady();

}  // namespace Hometide::FirebaseAppWrapper
