/*
 * Fits the trigger round the play area to the screen's shape and keeps track of which pieces are
 * inside it. On creation its width is looked up by level type and by the screen's height over its
 * width. A free piece that enters is marked as on the area; one that leaves loses the mark and is
 * passed on through an event.
 */
#include "minigames/household/garbage_drag/garbage_area.h"

#include "engine/core/screen.h"
#include "engine/scene/resources.h"
#include "minigames/household/garbage_drag/event_manager.h"
#include "minigames/household/garbage_drag/garbage.h"

namespace Hometide::GarbageSeparate {
namespace {

// The tests run from the tallest shape down, so their order matters. A 720 by 1280 screen gives
// about 1.78 and takes `scaleTwo`; 800 by 1280 gives 1.6 and takes `scaleFour`.
const std::vector<float>& ScalesFor(const GarbageAreaScales& scales, float heightOverWidth) {
  if (heightOverWidth >= 1.87f) return scales.scaleOne;
  if (heightOverWidth >= 1.74f) return scales.scaleTwo;
  if (heightOverWidth > 1.6f) return scales.scaleThree;
  if (heightOverWidth == 1.6f) return scales.scaleFour;
  return heightOverWidth >= 1.5f ? scales.scaleFive : scales.scaleSix;
}

}  // namespace

const GarbageAreaScales& GarbageAreaScales::Load() {
  static const GarbageAreaScales builtIn{
      .scaleOne = {3.6f, 5.3f},
      .scaleTwo = {3.7f, 5.4f},
      .scaleThree = {3.9f, 5.6f},
      .scaleFour = {4.2f, 6.0f},
      .scaleFive = {4.3f, 6.1f},
      .scaleSix = {4.5f, 6.4f},
  };
  const GarbageAreaScales* asset = Resources<GarbageAreaScales>::Load(kName);
  return asset ? *asset : builtIn;
}

float GarbageAreaScale(LevelTypes levelType, Vec2i screen) {
  const int index = static_cast<int>(levelType);
  const std::vector<float>& scales =
      ScalesFor(GarbageAreaScales::Load(), static_cast<float>(screen.y) / static_cast<float>(screen.x));
  // Any other level type uses the first width. `at` throws if the chosen list is too short.
  return scales.at(index == 0 || index == 1 ? index : 0);
}

void GarbageArea::OnCreate() {
  const float scaleX = GarbageAreaScale(LevelManager::instance->level.levelType, Screen::Size());
  object().SetLocalScale(WithX(object().LocalScale(), scaleX));
}

void GarbageArea::OnTriggerEnter(Collider& other) {
  // A held piece is on another layer, and is judged only once it is let go.
  if (other.object().layer != kFreeLayer) return;
  if (auto* garbage = other.object().Get<Garbage>()) garbage->isOnTheArea = true;
}

void GarbageArea::OnTriggerExit(Collider& other) {
  // This goes by tag and not by layer, so a piece carried out by hand counts as well.
  if (other.object().tag != kGarbageTag) return;
  auto& garbage = other.object().Require<Garbage>();
  garbage.isOnTheArea = false;
  EventManager::Instance()->onGarbageOutOfTheScene(garbage);
}

}  // namespace Hometide::GarbageSeparate
