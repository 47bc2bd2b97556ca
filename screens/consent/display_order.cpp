/*
 * Puts right-to-left text into display order, working on whole code points, since reordering UTF-8
 * bytes would break the letters. Arabic goes through FriBidi for joining and ordering; the other
 * converter is a plain reversal.
 */
#include "screens/consent/display_order.h"

#include <fribidi/fribidi.h>

#include "engine/text/utf8.h"

namespace Hometide {

std::string ShapeArabic(std::string_view text) {
  constexpr char32_t kArabicIndicZero = 0x0660;
  constexpr char32_t kLigatureFiller = 0xFEFF;
  constexpr char32_t kIsolatedTah = 0xFEC1;
  constexpr char32_t kTah = 0x0637;

  std::vector<FriBidiChar> logical;
  for (const char32_t letter : DecodeUtf8(text)) {
    if (fribidi_get_bidi_type(letter) == FRIBIDI_TYPE_NSM) continue;
    // '3' becomes 0x0660 + 3 = 0x0663.
    logical.push_back(letter >= U'0' && letter <= U'9' ? kArabicIndicZero + (letter - U'0') : letter);
  }
  std::vector<FriBidiChar> visual(logical.size());
  FriBidiParType direction = FRIBIDI_PAR_RTL;
  if (!fribidi_log2vis(logical.data(), static_cast<FriBidiStrIndex>(logical.size()), &direction,
                       visual.data(), nullptr, nullptr, nullptr)) {
    // When FriBidi fails, the caller gets the input unshaped and in its logical order.
    return std::string(text);
  }

  std::u32string shaped(visual.begin(), visual.end());
  // FriBidi keeps the length unchanged and fills the place of a letter absorbed by a ligature with
  // this character.
  std::erase(shaped, kLigatureFiller);
  // The two look alike, and the consent text's line breaks are found by the plain letter.
  std::ranges::replace(shaped, kIsolatedTah, kTah);
  return EncodeUtf8(shaped);
}

std::string TextRtlConverter::SwitchRTL(std::string_view input) {
  std::u32string text = DecodeUtf8(input);
  std::ranges::reverse(text);
  return EncodeUtf8(text);
}

}  // namespace Hometide
