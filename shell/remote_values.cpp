/*
 * Keeps a stored copy of the remote values and reads numbers and choices out of text. Take writes
 * the values to Settings under a prefix, with a flag that a copy exists; Find answers only while
 * that flag is set and the one for defaults is not. The parsers share one strict routine that
 * gives no value rather than a partial one.
 */
#include "shell/remote_values.h"

#include <algorithm>
#include <charconv>

#include "engine/core/settings.h"

namespace Hometide {
namespace {

constexpr char kConfigsSaved[] = "ConfigsSaved";
constexpr char kUseDefaults[] = "FetchDefaultRemoteConfigs";
constexpr char kCachePrefix[] = "Cache_";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // For blank text the search gives npos, which min cuts to the size, so the view becomes empty.
  // The search below then gives npos too, and adding 1 wraps it to 0.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts no leading plus sign. It also stops quietly at the first foreign character,
  // so "12x" is refused only by the comparison of end below.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

bool IsSet(const char* flag) {
  std::string text(Trimmed(Settings::GetString(flag)));
  for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return text == "true";
}

}  // namespace

bool RemoteValueCache::WasTaken() { return IsSet(kConfigsSaved); }

// Does not ask WasTaken itself, so taking the copy only once is up to the caller. A defaults flag
// that is already stored keeps its value.
void RemoteValueCache::Take(const std::optional<std::map<std::string, std::string>>& values) {
  Settings::SetString(kConfigsSaved, "True");
  if (values) {
    for (const auto& [key, value] : *values) Settings::SetString(kCachePrefix + key, value);
  } else if (!Settings::Has(kUseDefaults)) {
    Settings::SetString(kUseDefaults, "True");
  }
  Settings::Save();
}

std::optional<std::string> RemoteValueCache::Find(const std::string& key) {
  if (!WasTaken() || IsSet(kUseDefaults) || !Settings::Has(kCachePrefix + key)) return std::nullopt;
  return Settings::GetString(kCachePrefix + key);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

std::optional<int> ParseChoice(std::string_view text, std::span<const std::string_view> names) {
  const auto named = static_cast<int>(std::ranges::find(names, Trimmed(text)) - names.begin());
  // A number wins over a name. An unknown name gives the size of the list, which the range check
  // then turns into no value.
  const int index = ParseInt(text).value_or(named);
  return index >= 0 && index < std::ssize(names) ? std::optional(index) : std::nullopt;
}

}  // namespace Hometide
