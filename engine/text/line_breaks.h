#pragma once

#include <string_view>
#include <vector>

namespace Hometide {

/// For each character, whether a line may start with it: after spaces and hyphens, and between the words of
/// Thai, which is written without spaces.
std::vector<bool> FindLineBreaks(std::u32string_view paragraph);

}  // namespace Hometide
