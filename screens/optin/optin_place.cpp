/*
 * Reads the remote place of the opt-in and gives places a readable name for logs and events.
 */
#include "screens/optin/optin_place.h"

#include "kit/config/wexa_game_config.h"

namespace Hometide {

OptinPlace CurrentTestPlace() {
  return static_cast<OptinPlace>(Wexa::WexaGameConfig::Instance().GetIntValueWithOverrideOrUnset(
      Wexa::GlobalConfigKeys::OptinConfigWhere));
}

std::string NameOf(OptinPlace place) {
  // Indexed by the enumeration's value, so both must keep the same order: 4 gives "FirstWin",
  // while 12 gives "12".
  static constexpr const char* kNames[] = {"Off",      "SessionStart",        "Level1",       "Level2",
                                           "FirstWin", "DebugPanel",          "DebugOptions", "Banner",
                                           "Custom",   "SecondLevelInSession"};
  const int number = static_cast<int>(place);
  return number >= 0 && number < std::ssize(kNames) ? kNames[number] : std::to_string(number);
}

}  // namespace Hometide
