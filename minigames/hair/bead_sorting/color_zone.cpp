/*
 * Turns trigger events into a sector's state: a count of its own beads and a list of the strays
 * among them. Only the enter and exit handlers change these two, and they compare each bead with
 * the colour index from Initialize, which therefore has to run before beads arrive. A routine
 * started there copies the state to the label and the stray badge ten times a second, while
 * OnFrame separately fades the card when the tube covers it on the screen.
 */
#include "minigames/hair/bead_sorting/color_zone.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/render/camera.h"
#include "minigames/hair/bead_sorting/bead.h"
#include "minigames/hair/bead_sorting/props.h"
#include "minigames/hair/bead_sorting/tube_controller.h"

namespace Hometide::BeadSortingGame {

void ColorZone::Initialize(Color color, int colorIndex, int totalBeadCount) {
  _colorIndex = colorIndex;
  _totalBeadCount = totalBeadCount;
  percentageText->color = color;
  StartRoutine(PercentageRoutine());
}

int ColorZone::Percentage() const {
  // The division rounds down, so 43 of 44 beads read 97% and 100% appears only when none is
  // lacking. A sector that expects no beads counts as full, which also avoids dividing by zero.
  return _totalBeadCount == 0 ? 100 : std::min(100, _matchingBeadCount * 100 / _totalBeadCount);
}

Vec3 ColorZone::GetRandomSpawnPosInside() const {
  const float angle = Random::Range(beadSpawnAngleMin, beadSpawnAngleMax) * kDegToRad;
  return {std::cos(angle), 0, std::sin(angle)};
}

bool ColorZone::HoldsStrays() const {
  return std::ranges::any_of(_strays, [](const Handle<Bead>& bead) { return bead && !bead->IsHeldByTube(); });
}

void ColorZone::HidePercentage() { percentageText->object().Parent()->SetActive(false); }

void ColorZone::OnTriggerEnter(Collider& other) {
  Bead* bead = Bead::Of(other);
  if (!bead) return;
  if (!bead->IsHeldByTube()) bead->renderer->castShadows = true;
  if (bead->ColorIndex != _colorIndex) {
    _strays.emplace_back(bead);
    return;
  }
  // A bead may touch several triggers of the sector at once; only the first one entered counts it,
  // and in OnTriggerExit only the last one left takes it away.
  if (bead->CorrectColorZoneTriggerCount++ > 0) return;
  ++_matchingBeadCount;
  bead->SetInCorrectColorZone(true);
  if (Time::SinceSceneLoad() > kQuietSeconds) Haptics::Play(Haptic::LightImpact);
}

void ColorZone::OnTriggerExit(Collider& other) {
  Bead* bead = Bead::Of(other);
  if (!bead) return;
  if (bead->ColorIndex != _colorIndex) {
    // A stray is listed once for each trigger it enters, so one exit removes one entry and the
    // bead stays listed while another trigger still holds it.
    if (const auto stray = std::ranges::find(_strays, Handle<Bead>(bead)); stray != _strays.end())
      _strays.erase(stray);
    return;
  }
  if (!bead->IsInCorrectColorZone()) return;
  if (--bead->CorrectColorZoneTriggerCount > 0) return;
  --_matchingBeadCount;
  bead->SetInCorrectColorZone(false);
}

void ColorZone::OnFrame() {
  const Handle<TubeController> tube = TubeController::Instance;
  const Handle<Camera> camera = Camera::Main();
  if (!labelGroup || !tube || !tube->topPoint || !camera) return;
  constexpr float kFadeSpeed = 10;  // alpha per second: gone before the tube has moved far over it
  // Gone while the tube stands in front of it: a ghost of the share over the glass read as a sticker on it.
  constexpr float kCoveredAlpha = 0;
  constexpr Vec2 kLabelHalfSize{0.23f, 0.11f};
  // On the screen, the tube stands up from its mouth; the far bays' shares lie behind its upper part.
  const Vec3 label = labelGroup->object().Position();
  const Vec3 at = camera->WorldToScreenPoint(label);
  const Vec3 base = camera->WorldToScreenPoint(tube->object().Position());
  const Vec3 top = camera->WorldToScreenPoint(tube->topPoint->Position());
  // The length on the screen of one world unit at the label, which turns the radius and half sizes
  // below into pixels at any zoom.
  const float pixels = Length(camera->WorldToScreenPoint(label + Vec3(1, 0, 0)) - at);
  const bool isCovered = std::abs(at.x - base.x) < (kTubeRadius + kLabelHalfSize.x) * pixels &&
                         at.y > std::min(base.y, top.y) - kLabelHalfSize.y * pixels &&
                         at.y < std::max(base.y, top.y) + (kTubeRadius + kLabelHalfSize.y) * pixels;
  labelGroup->alpha =
      MoveTowards(labelGroup->alpha, isCovered ? kCoveredAlpha : 1, kFadeSpeed * Time::Delta());
}

Routine ColorZone::PercentageRoutine() {
  // The wait stands in the loop's step, so that the `continue` below still passes through it and
  // the loop yields even without a badge.
  for (;; co_await Wait(0.1f)) {
    percentageText->text = fmt::format("{}%", Percentage());
    if (!strayBadge) continue;
    const auto stray =
        std::ranges::find_if(_strays, [](const Handle<Bead>& bead) { return bead && !bead->IsHeldByTube(); });
    strayBadge->SetActive(stray != _strays.end());
    if (stray != _strays.end() && strayFace && (*stray)->ColorIndex < std::ssize(palette))
      strayFace->color = palette[(*stray)->ColorIndex];
  }
}

}  // namespace Hometide::BeadSortingGame
