#pragma once

#include <string>
#include <string_view>

// Right-to-left text for a label that lays its characters out from left to right.
namespace Hometide {

/// Joined letter forms in display order, without vowel marks and with Arabic-Indic digits.
std::string ShapeArabic(std::string_view text);

namespace TextRtlConverter {

/// Reverses the text, which is all that Hebrew needs.
std::string SwitchRTL(std::string_view input);

}  // namespace TextRtlConverter
}  // namespace Hometide
