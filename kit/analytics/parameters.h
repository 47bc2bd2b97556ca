#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace Hometide {

/// The sinks carry these as their numbers.
enum class LevelStatus { Fail, Success, Start, Restart, Continue };

/// A typed value of an analytics event. A bool travels as "True" or "False"; give an enumeration by its name.
using ParameterValue = std::variant<int, int64_t, float, double, bool, std::string>;

/// Named values, in the order in which they are sent: `{{"reason", "win"}, {"retries", 2}}`.
using ExtraParams = std::vector<std::pair<std::string, ParameterValue>>;

/// A level or an item, named by its number or by a text.
using NumberOrText = std::variant<int, std::string>;

inline ParameterValue AsParameter(const NumberOrText& name) {
  return std::visit([](const auto& value) { return ParameterValue(value); }, name);
}

/// One list of parameters followed by another.
inline ExtraParams Joined(ExtraParams first, const ExtraParams& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// The value as the tracker carries it.
std::string ParameterText(const ParameterValue& value);

}  // namespace Hometide
