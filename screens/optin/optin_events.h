#pragma once

#include <optional>
#include <string>

namespace Hometide {

/// The particulars of one of the opt-in's four events; those that it does not have stay empty.
struct OptinEvent {
  const char* name;
  std::optional<int> option;        ///< 1 yes, 0 no.
  std::optional<int> warmupChoice;  ///< The same, or -1 for none.
  std::optional<float> duration;    ///< Seconds since the impression.
};

/// Sends it, with what all four say of the test and of the player.
void LogOptinEvent(const std::string& testIdentifier, const OptinEvent& event);

}  // namespace Hometide
