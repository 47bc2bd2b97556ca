/*
 * Keeps the window's size and safe area for the run; Resize replaces both together.
 */
#include "engine/core/screen.h"

#include "engine/core/per_run.h"

namespace Hometide::Screen {
namespace {

struct State {
  Vec2i size{1, 1};
  Rect safeArea;
};

}  // namespace

Vec2i Size() { return PerRun<State>().size; }

Rect SafeArea() { return PerRun<State>().safeArea; }

void Resize(Vec2i size, float topInset, float bottomInset) {
  // At least 1 by 1, so that Aspect never divides by zero.
  size = glm::max(size, 1);
  PerRun<State>() = {size, {{0, bottomInset}, Vec2(size) - Vec2(0, topInset)}};
}

}  // namespace Hometide::Screen
