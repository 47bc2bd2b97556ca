/*
 * Looks settings up by precedence and turns their texts into numbers. Only the methods that deal
 * in overrides ask Firebase; the others search the service's values and then the defaults. Most
 * number getters share one helper that gives -1 for an empty or unreadable text, whereas
 * `GetIntValueWithOverride` throws on a bad override. A setting whose real value is -1 therefore
 * looks the same as an unset one.
 */
#include "kit/config/wexa_game_config.h"
#include "kit/foundation/log.h"
#include "kit/foundation/string_utils.h"
#include "platform/firebase.h"

namespace Hometide::Wexa {
namespace {

constexpr int kUnset = -1;

std::invalid_argument NotANumber(const char* key, const std::string& text) {
  return std::invalid_argument(fmt::format("The remote value \"{}\" of {} is not a valid number", text, key));
}

// `Number` follows from the parser passed in. The text "30" gives 30, an empty one gives -1
// silently, and "abc" gives -1 and is logged with its key.
template <class Number>
Number NumberOrUnset(ConfigKey key, const std::string& text,
                     std::optional<Number> (*parse)(std::string_view)) {
  const std::optional<Number> number = parse(text);
  if (!number && !text.empty()) Log::Exception(NotANumber(key.key, text));
  return number.value_or(kUnset);
}

/// Empty when there is none, or Firebase cannot tell.
std::string OverrideOf(ConfigKey key) {
  try {
    return Firebase::Instance().RemoteValue(key.overrideKey);
  } catch (const std::exception&) {
    return "";
  }
}

}  // namespace

std::string WexaGameConfig::GetValue(ConfigKey key) const {
  // The order of the tables is the precedence. An entry from the service wins even when its text
  // is empty, so it does not fall back to the default.
  for (const auto* table : {&_remoteData, &_defaults}) {
    if (const auto found = table->find(key.key); found != table->end()) return found->second;
  }
  Log::Warn("GetValue", "Requested key {} was neither in Remote or defaults", key.key);
  return "";
}

int WexaGameConfig::GetIntValue(ConfigKey key) const {
  return NumberOrUnset(key, GetValue(key), StringUtils::ParseInt);
}

// Only 1 is true, so "2" gives false, and so does the word "true", which is also logged as
// unreadable.
bool WexaGameConfig::GetBoolValue(ConfigKey key) const { return GetIntValue(key) == 1; }

double WexaGameConfig::GetDoubleValue(ConfigKey key) const {
  return NumberOrUnset(key, GetValue(key), StringUtils::ParseDouble);
}

bool WexaGameConfig::HasOverride(ConfigKey key) const { return !OverrideOf(key).empty(); }

std::string WexaGameConfig::GetStringValueWithOverride(ConfigKey key) const {
  // An empty override counts as none, so Firebase cannot blank out a value this way.
  return HasOverride(key) ? OverrideOf(key) : GetValue(key);
}

int WexaGameConfig::GetIntValueWithOverride(ConfigKey key) const {
  const std::string text = OverrideOf(key);
  // Only the override can make this method throw; an unreadable value from the service or the
  // defaults still gives -1.
  if (text.empty()) return GetIntValue(key);
  const std::optional<int> number = StringUtils::ParseInt(text);
  if (!number) throw NotANumber(key.overrideKey, text);
  return *number;
}

int WexaGameConfig::GetIntValueWithOverrideOrUnset(ConfigKey key) const {
  return NumberOrUnset(key, GetStringValueWithOverride(key), StringUtils::ParseInt);
}

bool WexaGameConfig::HasStepbackRemoteConfigOverride() const {
  // An override of "0" counts as one, while "-1", an empty text and an unreadable one all count as
  // none.
  return StringUtils::ParseInt(OverrideOf(GlobalConfigKeys::StepbackConfigId)).value_or(kUnset) != kUnset;
}

}  // namespace Hometide::Wexa
