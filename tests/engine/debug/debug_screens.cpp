/*
 * Registers a playtest screen that opens the debug panel on a sample category. The getters return
 * constants and the setters do nothing, so the values shown stay the same in each run.
 */
#include "engine/debug/debug_options.h"
#include "engine/debug/debug_panel.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

void OpenPanel() {
  DebugOptions::Category("Sample")
      .AddButton("Load level", [] {})
      .AddToggle(
          "Hair strands", [] { return true; }, [](bool) {})
      .AddNumber(
          "Level", [] { return 3; }, [](int) {})
      .AddChoice(
          "Game", {"Darts", "Socks"}, [] { return 0; }, [](int) {})
      .AddReadOut("Day", [] { return "12"; });
  DebugPanel::SetOpen(true);
}

const Playtest::ScreenList kScreens{{"debug_panel", OpenPanel}};

}  // namespace
}  // namespace Hometide
