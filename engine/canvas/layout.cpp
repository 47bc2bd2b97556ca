/*
 * Sizes rectangles by their content and places them in rows. `Arrange` first settles nested
 * layouts and fitted labels, because it measures them right after, then positions the rows from
 * the top down and finally takes their total size itself.
 */
#include "engine/canvas/layout.h"

#include "engine/canvas/label.h"
#include "engine/core/screen.h"

namespace Hometide {

void Layout::Arrange() {
  struct Row {
    std::vector<RectTransform*> items;
    Vec2 size{0};
  };

  std::vector<Row> rows;
  for (const Object* child : object().Children()) {
    auto* item = child->IsActive() ? child->Get<RectTransform>() : nullptr;
    if (!item) continue;
    if (auto* inner = child->Get<Layout>()) inner->Arrange();
    if (auto* fitter = child->Get<ContentFitter>()) fitter->Fit();
    if (rows.empty() || std::ssize(rows.back().items) == perRow) rows.emplace_back();
    Row& row = rows.back();
    item->AnchorAt(Anchor::kTop);
    row.size = {row.size.x + item->Size().x + (row.items.empty() ? 0 : spacing.x),
                std::max(row.size.y, item->Size().y)};
    row.items.push_back(item);
  }

  // Starts one gap below zero, since each row adds a gap before itself. Two rows 10 high with a
  // spacing of 4 give -4 + 4 + 10 + 4 + 10 = 24.
  Vec2 total{0, rows.empty() ? 0 : -spacing.y};
  for (const Row& row : rows) total.x = std::max(total.x, row.size.x);
  for (const Row& row : rows) {
    total.y += spacing.y;
    const float indent = (total.x - row.size.x) * alignment;
    // The pen is at the left end of the row, halfway up, and x counts from the center: rows 100
    // wide without padding start at -50.
    Vec2 pen{(padding.left - padding.right - total.x) / 2 + indent, -padding.top - total.y - row.size.y / 2};
    for (RectTransform* item : row.items) {
      // Moves from the item's left edge to its pivot, which is the point that gets positioned.
      item->SetAnchoredPosition(pen + item->Size() * (item->pivot - Anchor::kLeft));
      pen.x += item->Size().x + spacing.x;
    }
    total.y += row.size.y;
  }
  object().Require<RectTransform>().sizeDelta = total + padding.Total();
}

void ContentFitter::Fit() {
  const auto& label = object().Require<Label>();
  RectTransform& rect = label.Rectangle();
  const Vec2 growth = label.PreferredSize() - rect.Size();
  // Adds only what is lacking, so a rectangle that already fits stays as it is. A wrapping label
  // keeps its width, because its height was measured for that width.
  rect.sizeDelta += Vec2(label.wrap ? 0 : growth.x, growth.y);
}

void SafeAreaFitter::OnLateFrame() {
  auto& rect = object().Require<RectTransform>().Stretch();
  // Anchors are shares of the parent: a safe area that begins 100 pixels up a screen 2000 high
  // gives 0.05.
  rect.anchorMin = Screen::SafeArea().min / Vec2(Screen::Size());
  rect.anchorMax = Screen::SafeArea().max / Vec2(Screen::Size());
}

}  // namespace Hometide
