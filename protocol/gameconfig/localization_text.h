#pragma once

#include <string>
#include <string_view>

namespace gameconfig::v3::config::resources {
class Localization;
}

namespace Hometide {

using Localization = ::gameconfig::v3::config::resources::Localization;

/// The form in which the consent texts are stored: one compact JSON object that has every field, empty ones
/// too, in field-number order and under its PascalCase name.
std::string ToStoredText(const Localization& localization);

/// Reads that form back. Members that are absent, null or unknown are passed over.
/// Throws std::invalid_argument, saying what is wrong, when the text is damaged.
Localization LocalizationFromStoredText(std::string_view text);

}  // namespace Hometide
