#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace Hometide {

enum class FontWeight { Bold, Medium };

/// `Start` is left for left-to-right paragraphs and right for right-to-left ones.
enum class TextAlign { Center, Left, Right, Start };

enum class VerticalAlign { Middle, Top, Bottom };

/// How a text looks. Outline and shadow are fractions of the size, so they follow it when it shrinks.
struct TextStyle {
  float size = 48;  ///< Height of the em, in canvas units (pixels for `RenderText`).
  Color color = {1, 1, 1, 1};
  FontWeight weight = FontWeight::Bold;
  TextAlign align = TextAlign::Center;
  float lineSpacing = 1.25f;  ///< Ems from baseline to baseline.
  float thicken = 0;          ///< Ems added all round each stroke.
  float outline = 0;          ///< Ems; together with `thicken` at most 0.2.
  Color outlineColor = {0, 0, 0, 1};
  Vec2 shadowOffset = {0, 0};  ///< Ems, y up. Zero means no shadow.
  Color shadowColor = {0, 0, 0, 0.3f};
  bool richText = true;       ///< Read tags; see `ParseRichText`.
  bool displayOrder = false;  ///< The characters are already ordered left to right: do not reorder them.

  bool operator==(const TextStyle&) const = default;
};

}  // namespace Hometide
