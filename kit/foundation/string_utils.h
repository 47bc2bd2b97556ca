#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/mediation.h"

/// Numbers are read and written in the invariant format, whatever the device's locale.
namespace Hometide::Wexa::StringUtils {

/// A remote text with its backslash-n and backslash-r made real, or `original` when it is empty.
std::string GetValueOrOriginal(std::string value, const std::string& original);

/// "Banner", "Interstitial", "Rewarded" or "AppOpen".
std::string AdTypeName(AdUnitType type);
/// The same in lower case, as analytics carry it.
std::string GetAdType(AdUnitType type);

std::string ToLower(std::string text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

/// Both allow white space around the number, and a sign.
std::optional<int> ParseInt(std::string_view text);
/// Commas group digits. Only a finite number counts.
std::optional<double> ParseDouble(std::string_view text);

/// The elements of a JSON array. Both throw when the text is anything else.
std::vector<int> ParseIntList(std::string_view text);
std::vector<std::string> ParseTextList(std::string_view text);

/// Up to 7 and 15 significant digits: "12.5", "1E-05".
std::string ToText(float value);
std::string ToText(double value);

inline const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

inline std::string OneOrZero(bool value) { return value ? "1" : "0"; }

/// The text with every invalid sequence replaced by U+FFFD.
std::string ValidUtf8(const std::string& text);

}  // namespace Hometide::Wexa::StringUtils
