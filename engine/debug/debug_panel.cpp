/*
 * Runs the full-screen debug panel. In the input phase OnInput handles the key and the corner taps
 * and, while the panel is open, builds its ImGui frame through Show; an overlay then draws that
 * frame. The state lives in one Panel per run, and the functions at the end only create it or
 * reach its flags.
 */
#include "engine/debug/debug_panel.h"

#include <imgui.h>

#include <memory>

#include "engine/core/per_run.h"
#include "engine/core/phase.h"
#include "engine/debug/console_page.h"
#include "engine/debug/corner_taps.h"
#include "engine/debug/gui_host.h"
#include "engine/debug/options_page.h"
#include "engine/input/input.h"
#include "engine/render/frame.h"

namespace Hometide::DebugPanel {
namespace {

constexpr int kOverlayOrder = 1000;  // above every canvas

/// Scrolls the current window with a finger that drags on no control.
void ScrollByDragging() {
  const bool onBackground =
      ImGui::IsWindowFocused() && !ImGui::IsAnyItemHovered() && ImGui::IsWindowHovered();
  if (onBackground && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
    // Subtracted so that the content follows the finger: a drag of 10 pixels down takes the scroll
    // from 50 to 40.
    ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
  }
}

class Panel {
public:
  bool open = false;
  bool triggerEnabled = true;

  Panel() {
    // The callback holds `this`, so the panel must not move.
    AtPhase(Phase::Input, [this] { OnInput(); });
  }

private:
  enum class Page { Options, Console };

  void OnInput() {
    if (Input::KeyPressed(Key::F1)) open = !open;
    // Taps are watched only while the panel is closed and the trigger is on.
    if (!open && triggerEnabled && _cornerTaps.Completed()) open = true;
    if (!open) return;

    Input::SwallowTouches();
    if (!_gui) {
      _gui = std::make_unique<GuiHost>();
      // Added once, along with `_gui`, and kept after closing, hence the test of `open` in it.
      AddOverlay(kOverlayOrder, [this] {
        if (open) _gui->Draw();
      });
    }
    _gui->RunFrame([this] { Show(); });
  }

  void Show() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(screen);
    ImGui::Begin("Debug", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);

    // Three buttons with two gaps: 320 pixels with a spacing of 10 make each 100 wide.
    const ImVec2 tabSize((ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ItemSpacing.x) / 3, 0);
    ShowTab("Options", Page::Options, tabSize);
    ShowTab("Console", Page::Console, tabSize);
    if (ImGui::Button("Close", tabSize)) open = false;
    ImGui::Separator();
    if (_page == Page::Console) _console.ShowFilters();

    // A name for each page gives each its own scroll position.
    ImGui::BeginChild(_page == Page::Options ? "Options page" : "Console page");
    if (_page == Page::Options) {
      ShowOptionsPage();
    } else {
      _console.ShowLines();
    }
    // Acts on the current window, so it must come before EndChild.
    ScrollByDragging();
    ImGui::EndChild();
    ImGui::End();
  }

  void ShowTab(const char* label, Page page, ImVec2 size) {
    ImGui::PushStyleColor(ImGuiCol_Button,
                          ImGui::GetColorU32(_page == page ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    if (ImGui::Button(label, size)) _page = page;
    ImGui::PopStyleColor();
    ImGui::SameLine();
  }

  CornerTaps _cornerTaps;
  // Made with the panel, unlike `_gui`, so it gathers lines before the panel first opens.
  ConsolePage _console;
  std::unique_ptr<GuiHost> _gui;  ///< Made when the panel first opens.
  Page _page = Page::Options;
};

}  // namespace

// Creating the panel is what hooks it to the input phase.
void Install() { PerRun<Panel>(); }

bool IsOpen() { return PerRun<Panel>().open; }

void SetOpen(bool open) { PerRun<Panel>().open = open; }

void SetTriggerEnabled(bool enabled) { PerRun<Panel>().triggerEnabled = enabled; }

}  // namespace Hometide::DebugPanel
