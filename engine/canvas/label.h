#pragma once

#include "engine/canvas/graphic.h"
#include "engine/text/text_layout.h"

namespace Hometide {

/// Shaped text in a rectangle.
class Label : public Graphic {
public:
  std::string text;
  TextStyle style;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  float minScale = 0.4f;  ///< Text that does not fit shrinks, down to this share of its size.

  explicit Label(std::string text = "", TextStyle style = {}) : text(std::move(text)), style(style) {}

  /// The room that the text would take at its full size and the rectangle's width.
  Vec2 PreferredSize() const;
  /// The id of the `<link>` at a point of the screen.
  std::optional<std::string> LinkAt(Vec2 screenPoint);
  /// Where a link's first letter is on the screen.
  std::optional<Vec2> FindLink(std::string_view id);
  const TextLayout& Layout();

  void Paint(Painter& painter) override;

private:
  /// Of the text block, in the rectangle's space.
  Vec2 TopLeft();

  /// Shapes a text again only when something about it has changed.
  struct CachedLayout {
    const TextLayout& For(const std::string& text, const TextStyle& style, const TextBox& box);

    std::optional<std::tuple<std::string, TextStyle, TextBox>> key;
    TextLayout layout;
  };

  CachedLayout _shown;
  mutable CachedLayout _preferred;
};

}  // namespace Hometide
