#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/slot.h"

namespace Hometide {

/// A scene is a function that builds its objects.
struct SceneEntry {
  std::string name;
  std::function<void()> build;
};

namespace Scenes {

/// Replaces the current scene at the end of the frame. One that is not in the build logs an error.
void Load(std::string_view name);
void Load(int buildIndex);

/// Empty, and -1, before the first scene.
std::string ActiveName();
int ActiveIndex();
/// The scenes of the build, by build index.
const std::vector<SceneEntry>& InBuild();
/// -1 for a scene that is not in the build.
int IndexOf(std::string_view name);

/// Fires once the new scene's creation callbacks have run, before its first-frame callbacks.
Slot<>& OnChanged();

/// Only the application calls these.
void SetBuild(std::vector<SceneEntry> scenes);
void FinishLoading();

}  // namespace Scenes
}  // namespace Hometide
