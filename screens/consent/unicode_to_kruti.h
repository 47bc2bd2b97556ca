#pragma once

#include <string>
#include <string_view>

namespace Hometide::UnicodeToKruti {

/// Turns Devanagari into the characters that a font in the legacy Kruti encoding draws as the same text.
std::string Convert(std::string_view unicode);

}  // namespace Hometide::UnicodeToKruti
