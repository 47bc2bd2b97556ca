/*
 * Drives either kind of tool through one interface: a spray can runs its particles, while a brush
 * loops a stroke clip that picks up where it stopped.
 */
#include "minigames/hair/painting/paint_tool.h"

#include "art/palette.h"
#include "art/place.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"

namespace Hometide::HairPaintingGame {
namespace {

constexpr float kHapticCooldownTime = 0.2f;

}  // namespace

void PaintTool::SetColor(Color color) {
  Art::Tint(*paint, color);
  if (spray) spray->effect.colors = {color, Art::Lighter(color, 0.45f)};
}

void PaintTool::Start() {
  if (spray) spray->Play();
  if (brushAnim && !brushAnim->IsPlaying()) brushAnim->Play(brushAnim->DefaultClip(), _lastBrushAnimTime);
}

void PaintTool::Stop() {
  if (spray) return spray->Stop();
  _lastBrushAnimTime = brushAnim->NormalizedTime();
  brushAnim->Stop();
}

void PaintTool::Buzz() {
  if (Time::Now() < _nextHapticTime) return;
  // Calls within 0.2 seconds of the last tap are dropped, not saved up.
  _nextHapticTime = Time::Now() + kHapticCooldownTime;
  Haptics::Play(Haptic::LightImpact);
}

}  // namespace Hometide::HairPaintingGame
