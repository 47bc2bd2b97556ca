/*
 * Log lines arrive through Keep on the thread that writes them, and ShowLines draws them; `_mutex`
 * guards the list between the two.
 */
#include "engine/debug/console_page.h"

#include <imgui.h>

namespace Hometide {
namespace {

constexpr size_t kMostLines = 500;

// By severity.
constexpr std::array kNames{"Info", "Warnings", "Errors"};
constexpr std::array<ImU32, 3> kColors{IM_COL32(225, 228, 235, 255), IM_COL32(255, 208, 96, 255),
                                       IM_COL32(255, 120, 130, 255)};

}  // namespace

void ConsolePage::ShowFilters() {
  for (size_t severity = 0; severity < kNames.size(); ++severity) {
    ImGui::Checkbox(kNames[severity], &_shown[severity]);
    ImGui::SameLine();
  }
  if (ImGui::Button("Clear")) {
    const std::lock_guard lock(_mutex);
    _lines.clear();
  }
}

void ConsolePage::ShowLines() {
  const std::lock_guard lock(_mutex);
  for (const Line& line : _lines) {
    const auto severity = static_cast<size_t>(line.severity);
    if (!_shown[severity]) continue;
    const std::string text = line.count == 1 ? line.text : fmt::format("{} (x{})", line.text, line.count);
    ImGui::PushStyleColor(ImGuiCol_Text, kColors[severity]);
    // The text goes in as an argument, since it may contain percent signs.
    ImGui::TextWrapped("%s", text.c_str());
    ImGui::PopStyleColor();
  }
  // Follows new lines only if the view was already at the end, and not while a press may be
  // scrolling it.
  const bool atEnd = ImGui::GetScrollY() >= ImGui::GetScrollMaxY();
  if (atEnd && !ImGui::IsMouseDown(ImGuiMouseButton_Left)) ImGui::SetScrollHereY(1);
}

void ConsolePage::Keep(LogSeverity severity, const std::string& text) {
  const std::lock_guard lock(_mutex);
  // Only repeats in a row are merged: a, a, b, a is kept as a (x2), b, a.
  if (!_lines.empty() && _lines.back().severity == severity && _lines.back().text == text) {
    ++_lines.back().count;
    return;
  }
  if (_lines.size() == kMostLines) _lines.pop_front();
  _lines.push_back({severity, text});
}

}  // namespace Hometide
