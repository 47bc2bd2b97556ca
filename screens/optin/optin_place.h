#pragma once

#include <string>

namespace Hometide {

/// The moment of play at which the opt-in is asked: the values of the remote setting "optin_where".
enum class OptinPlace {
  Off,
  SessionStart,  ///< And at every level's end.
  Level1,
  Level2,
  FirstWin,
  DebugPanel,  ///< This and the next may ask whatever the remote setting is.
  DebugOptions,
  Banner,
  Custom,
  SecondLevelInSession,
};

/// The remote setting as it is now. It may lie outside the enumeration.
OptinPlace CurrentTestPlace();

/// Outside the enumeration, its number.
std::string NameOf(OptinPlace place);

}  // namespace Hometide
