/*
 * Converts between UTF-8 and strings with one 32-bit value per character. Both directions use the
 * table of the smallest value for each length: the decoder to refuse overlong forms, the encoder
 * to choose the shortest one.
 */
#include "engine/text/utf8.h"

#include <bit>
#include <cstdint>

namespace Hometide {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) { return (static_cast<uint8_t>(byte) & 0xC0) == 0x80; }

/// Removes one character from the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<uint8_t>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: none for ASCII, two to four for a longer character. A
  // single one marks a continuation byte, which cannot come first.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;

  char32_t value = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that does not fit is left in `text`, so a cut-off character does not swallow the
    // one after it.
    if (text.empty() || !IsContinuation(text.front())) return kReplacement;
    value = value << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // The bytes C0 80, for example, decode to 0, which is below 0x80 and so is refused.
  return value < kSmallestOfLength[length] || value > 0x10FFFF || surrogate ? kReplacement : value;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) result += TakeCharacter(text);
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t character : text) {
    int length = 4;
    while (character < kSmallestOfLength[length]) --length;
    // U+20AC takes three bytes: the marker's low byte is E0, and the result is E2 82 AC.
    const unsigned marker = length == 1 ? 0 : 0xFF00U >> length;
    result += static_cast<char>(marker | character >> 6 * (length - 1));
    for (int i = length - 2; i >= 0; --i) result += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return result;
}

}  // namespace Hometide
