#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

namespace Hometide::Wexa {

/// Spares a failing server: after some failures in a row it refuses every attempt for a while, and then lets
/// one through to decide whether to go on.
class CircuitBreaker {
public:
  static constexpr int kThreshold = 3;      ///< Failures in a row that open it.
  static constexpr float kOpenSeconds = 5;  ///< Real time.

  /// Throws what the attempt throws, or at once while the breaker is open.
  Routine Run(std::function<Routine()> attempt);

private:
  enum class State { Closed, Open, HalfOpen };

  State _state = State::Closed;
  int _failures = 0;
  float _openUntil = 0;
};

inline constexpr float kRetryWaitSeconds = 3;  ///< Real time.

/// Makes attempts through the breaker until one does not throw. Warnings carry `tag`.
Routine RetryForever(CircuitBreaker* breaker, std::string tag, std::function<Routine()> attempt);

}  // namespace Hometide::Wexa
