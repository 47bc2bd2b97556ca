/*
 * Lists five screens of the sample for the playtest tool, each opened from the running main menu
 * by a button's click handler or a call on the UI module.
 */
#include "engine/scene/find.h"
#include "template/sample/sample.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "template/ui/ui_views.h"
#include "tools/playtest/screen_entry.h"

namespace Hometide {
namespace {

/// Opens a screen once the sample's main menu is up.
Playtest::ScreenEntry InSample(const std::string& name, std::function<void(UIModule&)> open, float seconds) {
  // The list is built before an application runs, so an entry only stores functions, and the UI
  // module is looked up when the screen opens or closes. `open` is copied because the entry
  // outlives this call.
  return {.name = name,
          .open = [open] { open(Tessary::UI()); },
          .seconds = seconds,
          .content = Demo::SampleContent,
          .showsSavedData = name == "sample_shop" || name == "sample_gallery",
          .close = [] { Tessary::UI().HideAllUIElements(0); }};
}

void ShowNextUnlock(UIModule& ui) {
  ui.HideAllMenus();
  ui.PlayNextUnlockAnimation();
}

const Playtest::ScreenList kScreens{
    InSample(
        "sample_menu", [](UIModule&) {}, 0.5f),
    InSample(
        "sample_game", [](UIModule& ui) { ui.Views().startLevelButton->onClick(); }, 0.6f),
    InSample(
        "sample_shop", [](UIModule& ui) { ui.Views().shopButton->onClick(); }, 1),
    InSample(
        "sample_gallery", [](UIModule& ui) { ui.Views().galleryButton->onClick(); }, 1),
    InSample("sample_next_unlock", ShowNextUnlock, 2.8f),
};

}  // namespace
}  // namespace Hometide
