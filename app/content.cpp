#include "app/content.h"

#include "engine/debug/debug_panel.h"

namespace Hometide {

Content GameContent() {
  return {.scenes = {{"Startup", [] {}}}, .afterCodeLoaded = {DebugPanel::Install}};
}

}  // namespace Hometide
