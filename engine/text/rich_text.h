#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_style.h"

namespace Hometide {

/// What the tags around one character say about it.
struct CharacterStyle {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  float scale = 1;  ///< Relative to the size of the whole text.
  std::optional<Color> color;
  int link = -1;  ///< Index into `RichText::links`.
};

/// A text with its tags taken out.
struct RichText {
  std::u32string characters;
  std::vector<CharacterStyle> styles;  ///< One for each character.
  std::vector<std::string> links;
};

/// Reads `<b>`, `<i>`, `<u>`, `<br>`, `<color=#RRGGBB[AA]>` (or a basic colour's name), `<size=40>`,
/// `<size=80%>` and `<link="id">` with their closing tags. Anything else stays in the text as written.
RichText ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace Hometide
