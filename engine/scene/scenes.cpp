/*
 * Keeps the build's scene list and switches between scenes in two stages. Load only records a
 * valid index; FinishLoading later destroys the old scene, builds the new one and announces it.
 */
#include "engine/scene/scenes.h"

#include <malloc.h>

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Hometide::Scenes {
namespace {

struct State {
  std::vector<SceneEntry> scenes;
  int active = -1;
  std::optional<int> requested;
  Slot<> onChanged;
};

}  // namespace

void Load(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return LogError("The scene \"{}\" is not in the build.", name);
  Load(index);
}

void Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(InBuild())) {
    return LogError("The build has no scene number {}.", buildIndex);
  }
  // A second request before the switch replaces the first.
  PerRun<State>().requested = buildIndex;
}

std::string ActiveName() { return ActiveIndex() < 0 ? "" : InBuild()[ActiveIndex()].name; }

int ActiveIndex() { return PerRun<State>().active; }

const std::vector<SceneEntry>& InBuild() { return PerRun<State>().scenes; }

int IndexOf(std::string_view name) {
  const auto found = std::ranges::find(InBuild(), name, &SceneEntry::name);
  return found == InBuild().end() ? -1 : static_cast<int>(found - InBuild().begin());
}

Slot<>& OnChanged() { return PerRun<State>().onChanged; }

void SetBuild(std::vector<SceneEntry> scenes) { PerRun<State>().scenes = std::move(scenes); }

void FinishLoading() {
  State& state = PerRun<State>();
  // Taken out before building, so a Load made by the new scene's callbacks survives as the next
  // request.
  const std::optional<int> index = std::exchange(state.requested, std::nullopt);
  if (!index) return;

  if (state.active >= 0) PerRun<World>().DestroyScene();
  // Otherwise each thread's heap stays as large as the largest scene ever made it.
  malloc_trim(0);
  // Set before the build, so that code run by it already reads the new scene's name and load time.
  state.active = *index;
  PerRun<Clock>().sceneLoadedAt = PerRun<Clock>().now;
  BuildWhole(state.scenes[*index].build);
  state.onChanged();
}

}  // namespace Hometide::Scenes
