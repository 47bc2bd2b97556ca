/*
 * Repeats a remote attempt until it succeeds, while a breaker keeps attempts away from a server
 * that goes on failing. RetryForever passes each attempt through CircuitBreaker::Run and treats a
 * refusal like a failure: it logs, waits and tries again. With instant failures at 0, 3 and 6
 * seconds the breaker opens until 11, refuses the attempt at 9 and lets the one at 12 through as
 * the trial.
 */
#include "kit/rpc/retry.h"

#include <unistd.h>

#include "engine/core/time.h"
#include "kit/foundation/log.h"
#include "kit/rpc/rpc_error.h"

namespace Hometide::Wexa {

Routine CircuitBreaker::Run(std::function<Routine()> attempt) {
  const bool isTrial = _state == State::Open && Time::RealNow() >= _openUntil;
  if (isTrial) {
    _state = State::HalfOpen;
    Log::Warn("Init", "RPC: Half-open: Next call decides if we continue");
  } else if (_state != State::Closed) {
    throw std::runtime_error("The circuit is open and is not allowing calls.");
  }

  try {
    co_await attempt();
  } catch (const std::exception&) {
    // A failed trial reopens the breaker at once, without counting to the threshold. An attempt
    // begun earlier that fails once the breaker is open neither counts nor prolongs the pause.
    if (isTrial || (_state == State::Closed && ++_failures >= kThreshold)) {
      _state = State::Open;
      _openUntil = Time::RealNow() + kOpenSeconds;
    }
    throw;
  }

  _failures = 0;
  if (isTrial) {
    _state = State::Closed;
    Log::Warn("Init", "RPC: Closing the circuit");
  }
}

Routine RetryForever(CircuitBreaker* breaker, std::string tag, std::function<Routine()> attempt) {
  for (int64_t retry = 1;; ++retry) {
    try {
      co_await breaker->Run(attempt);
      co_return;
    } catch (const RpcError& error) {
      Log::Warn(tag, "[{}] RPC: Exception: {} - {} - {} - Retrying {}", gettid(), error.codeName,
                error.detail, error.what(), retry);
    } catch (const std::exception& error) {
      Log::Warn(tag, "[{}] RPC: Exception: {}", gettid(), error.what());
    }
    // Stands outside the handlers because C++ does not allow co_await in a catch block.
    co_await WaitReal(kRetryWaitSeconds);
  }
}

}  // namespace Hometide::Wexa
