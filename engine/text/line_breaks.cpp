/*
 * Marks the places where a line may begin, first by looking at the characters just before each
 * position, then, if the paragraph holds any Thai, by adding the word starts that libthai finds.
 * The result has one entry for each character, and the first stays false unless a Thai word starts
 * there.
 */
#include "engine/text/line_breaks.h"

#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>

namespace Hometide {
namespace {

constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsThai(char32_t character) { return character >= 0x0E01 && character <= 0x0E5B; }

std::vector<int> FindThaiWordStarts(std::u32string_view text) {
  // One breaker serves all calls, so the lock is held through the search and threads take turns.
  static std::mutex mutex;
  static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> breaker(th_brk_new(nullptr), th_brk_delete);
  const std::scoped_lock lock(mutex);
  const std::wstring wide(text.begin(), text.end());
  std::vector<int> starts(text.size());
  // The call returns how many positions it wrote, which trims the list.
  starts.resize(th_brk_wc_find_breaks(breaker.get(), wide.c_str(), starts.data(), starts.size()));
  return starts;
}

}  // namespace

std::vector<bool> FindLineBreaks(std::u32string_view paragraph) {
  std::vector<bool> breaks(paragraph.size());
  for (size_t i = 1; i < paragraph.size(); ++i) {
    const char32_t before = paragraph[i - 1];
    // "well-known" may break before the k, but in "a -5" the hyphen follows a space and stays with
    // its number.
    const bool joinsWords = before == '-' && i >= 2 && paragraph[i - 2] != ' ';
    breaks[i] = paragraph[i] != ' ' && (before == ' ' || before == kZeroWidthSpace || joinsWords);
  }
  if (std::ranges::any_of(paragraph, IsThai)) {
    for (const int start : FindThaiWordStarts(paragraph)) {
      // Positions before other characters are dropped, so the rules above alone decide about
      // those.
      if (start < std::ssize(paragraph) && IsThai(paragraph[start])) breaks[start] = true;
    }
  }
  return breaks;
}

}  // namespace Hometide
