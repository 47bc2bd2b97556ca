#pragma once

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>

namespace Hometide::Tressora::Sequences {

/// The first element with the smallest key. Throws `std::invalid_argument` if there is none.
template <std::ranges::forward_range Source, class Selector, class Comparer = std::ranges::less>
std::ranges::range_value_t<Source> MinBy(const Source& source, Selector selector, Comparer comparer = {}) {
  if (std::ranges::empty(source)) throw std::invalid_argument("Sequence contains no elements");
  return *std::ranges::min_element(source, comparer, selector);
}

}  // namespace Hometide::Tressora::Sequences
