#pragma once

#include "engine/core/routine.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

// A hair scene makes itself ready behind a black screen.
namespace Hometide::Hair {

inline Routine BlackOut() {
  Tessary::UI().FadeOut(0);
  for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
}

inline void FadeIn() { Tessary::UI().FadeIn(0.25f); }

}  // namespace Hometide::Hair
