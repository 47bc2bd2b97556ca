/*
 * Assembles what `main` hands to `Application::Start`: the scene list with the start-up scene put
 * in front, and the hooks grouped by the point of loading at which they are due.
 */
#include "app/content.h"

#include "app/kit_setup.h"
#include "app/scenes.h"
#include "engine/debug/debug_panel.h"
#include "minigames/household/cooking/game_manager.h"
#include "shell/firebase_wrappers.h"
#include "shell/game_master.h"
#include "shell/remote_config_service.h"
#include "shell/startup_scene.h"
#include "shell/tessary_setup.h"
#include "template/tessary.h"

namespace Hometide {

Content GameContent(std::function<void()> openFirstLevel) {
  if (!openFirstLevel) openFirstLevel = GameMaster::LevelRestarted;
  std::vector<SceneEntry> scenes = GameScenes();
  // `GameScenes` leaves the start-up scene out, so it is added here. The lambda captures the
  // callback by value, since the entry outlives this function's parameter.
  scenes.insert(scenes.begin(), {"Startup", [openFirstLevel] { BuildStartupScene(openFirstLevel); }});

  return {
      .scenes = std::move(scenes),
      .afterCodeLoaded = {DebugPanel::Install, DefaultRemoteConfigService::Bootstrap},
      .beforeFirstScene =
          {
              Tessary::Initialize,
              GameMaster::Init,
              FirebaseAppWrapper::Bootstrap,
              SetUpKit,
              Cooking::GameManager::Initialize,
          },
      .afterFirstScene = {TessarySetup::Initialize},
  };
}

}  // namespace Hometide
