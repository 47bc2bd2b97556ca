#include "app/content.h"

#include "app/scenes.h"
#include "kit/wexa.h"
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
  scenes.insert(scenes.begin(), {"Startup", [openFirstLevel] { BuildStartupScene(openFirstLevel); }});

  return {
      .scenes = std::move(scenes),
      .afterCodeLoaded = {DefaultRemoteConfigService::Bootstrap},
      .beforeFirstScene =
          {
              Tessary::Initialize,
              GameMaster::Init,
              FirebaseAppWrapper::Bootstrap,
              Wexa::AutoInitialize::OnLoadBeforeScene,
          },
      .afterFirstScene = {TessarySetup::Initialize},
  };
}

}  // namespace Hometide
