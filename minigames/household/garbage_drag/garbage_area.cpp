#include "minigames/household/garbage_drag/garbage_area.h"

#include <array>

#include "engine/core/screen.h"
#include "minigames/household/garbage_drag/event_manager.h"
#include "minigames/household/garbage_drag/garbage.h"

namespace Hometide::GarbageSeparate {
namespace {

/// By level type.
using Scales = std::array<float, 2>;

constexpr Scales kScaleOne{3.6f, 5.3f};
constexpr Scales kScaleTwo{3.7f, 5.4f};
constexpr Scales kScaleThree{3.9f, 5.6f};
constexpr Scales kScaleFour{4.2f, 6.0f};
constexpr Scales kScaleFive{4.3f, 6.1f};
constexpr Scales kScaleSix{4.5f, 6.4f};

const Scales& ScalesFor(float heightOverWidth) {
  if (heightOverWidth >= 1.87f) return kScaleOne;
  if (heightOverWidth >= 1.74f) return kScaleTwo;
  if (heightOverWidth > 1.6f) return kScaleThree;
  if (heightOverWidth == 1.6f) return kScaleFour;
  return heightOverWidth >= 1.5f ? kScaleFive : kScaleSix;
}

}  // namespace

float GarbageAreaScale(LevelTypes levelType, Vec2i screen) {
  return ScalesFor(static_cast<float>(screen.y) /
                   static_cast<float>(screen.x))[levelType == LevelTypes::TYPE_TWO];
}

void GarbageArea::OnCreate() {
  const float scaleX = GarbageAreaScale(LevelManager::instance->level.levelType, Screen::Size());
  object().SetLocalScale(WithX(object().LocalScale(), scaleX));
}

void GarbageArea::OnTriggerEnter(Collider& other) {
  if (auto* garbage = other.object().Get<Garbage>()) garbage->isOnTheArea = true;
}

void GarbageArea::OnTriggerExit(Collider& other) {
  if (other.object().tag != kGarbageTag) return;
  auto& garbage = other.object().Require<Garbage>();
  garbage.isOnTheArea = false;
  EventManager::Instance()->onGarbageOutOfTheScene(garbage);
}

}  // namespace Hometide::GarbageSeparate
