#pragma once

#include <functional>

#include "engine/core/routine.h"

namespace Hometide {

/// Runs `answer` on the next frame, if `service` still lives. Like the real services, the local ones never
/// answer from inside the request.
inline void AnswerLater(const Tracked* service, std::function<void()> answer) {
  RunRoutine(service, AsRoutine([answer = std::move(answer)]() -> Routine {
               co_await NextFrame();
               answer();
             }));
}

}  // namespace Hometide
