#pragma once

#include <string>
#include <string_view>

namespace Hometide {

/// The locale that the environment names, without its encoding: "de_AT". "en_US" when it names none.
std::string SystemLocale();

/// The English name of a locale's language, or "Unknown".
std::string LanguageOfLocale(std::string_view locale);

}  // namespace Hometide
