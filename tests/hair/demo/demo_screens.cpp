/*
 * Lists the hair demo as a playtest screen under the name hair_demo.
 */
#include "hair/demo/demo_scene.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide::Tressora {
namespace {

const Playtest::ScreenList kScreens{{"hair_demo", BuildDemoScene, 2.2f}};

}  // namespace
}  // namespace Hometide::Tressora
