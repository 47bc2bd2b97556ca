#include "engine/debug/options_page.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/debug/debug_options.h"

namespace Hometide {
namespace {

// Each of these calls the game's code only where no group of widgets is open, so that a callback that
// throws leaves the panel whole.

void Show(const char* label, const DebugOptions::Action& action) {
  if (ImGui::Button(label, {ImGui::CalcItemWidth(), 0})) action.run();
}

void Show(const char* label, const DebugOptions::Value<bool>& toggle) {
  bool on = toggle.get();
  if (ImGui::Checkbox(label, &on)) toggle.set(on);
}

void Show(const char* label, const DebugOptions::Value<int>& number) {
  const int value = number.get();
  const ImVec2 square(ImGui::GetFrameHeight(), ImGui::GetFrameHeight());
  const bool less = ImGui::Button("-", square);
  ImGui::SameLine();
  const bool more = ImGui::Button("+", square);
  ImGui::SameLine();
  ImGui::Text("%s: %d", label, value);
  if (less || more) number.set(more ? value + 1 : value - 1);
}

void Show(const char* label, const DebugOptions::Choice& choice) {
  constexpr int kRowsShown = 14;
  std::vector<const char*> names;
  for (const std::string& name : choice.names) names.push_back(name.c_str());
  int index = choice.index.get();
  if (ImGui::Combo(label, &index, names.data(), static_cast<int>(names.size()), kRowsShown))
    choice.index.set(index);
}

void Show(const char* label, const DebugOptions::ReadOut& readOut) {
  ImGui::TextWrapped("%s: %s", label, readOut.text().c_str());
}

}  // namespace

void ShowOptionsPage() {
  for (const DebugOptions* category : DebugOptions::Categories()) {
    if (!ImGui::CollapsingHeader(category->Name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) continue;
    ImGui::PushID(category->Name().c_str());
    // A copy, since an action may add entries.
    for (const DebugOptions::Entry& entry : std::vector(category->Entries())) {
      ImGui::PushID(entry.label.c_str());
      Guarded([&] {
        std::visit([&](const auto& control) { Show(entry.label.c_str(), control); }, entry.control);
      });
      ImGui::PopID();
    }
    ImGui::PopID();
  }
}

}  // namespace Hometide
