#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Hometide {

/// The shell's copy of the remote values. It is taken once, at the very first start, and never refreshed:
/// a player keeps the variant of the game that they began with.
namespace RemoteValueCache {

bool WasTaken();
/// With no values, because the fetch failed, the built-in defaults hold for good.
void Take(const std::optional<std::map<std::string, std::string>>& values);
std::optional<std::string> Find(const std::string& key);

}  // namespace RemoteValueCache

/// The whole text as a decimal number, with any white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// The index of the name that the text spells, or the valid index that it gives as a number.
std::optional<int> ParseChoice(std::string_view text, std::span<const std::string_view> names);

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view text, std::span<const std::string_view> names) {
  const std::optional<int> index = ParseChoice(text, names);
  return index ? std::optional(static_cast<Enum>(*index)) : std::nullopt;
}

}  // namespace Hometide
