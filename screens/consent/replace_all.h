/*
 * Replaces every occurrence in place, for narrow and wide strings alike.
 */
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

namespace Hometide {

template <class Letter>
void ReplaceAll(std::basic_string<Letter>& text, std::type_identity_t<std::basic_string_view<Letter>> from,
                std::type_identity_t<std::basic_string_view<Letter>> to) {
  // The search resumes behind the inserted text, so `to` may contain `from`. `from` must not be
  // empty.
  for (size_t found = text.find(from); found != text.npos; found = text.find(from, found + to.size())) {
    text.replace(found, from.size(), to);
  }
}

}  // namespace Hometide
