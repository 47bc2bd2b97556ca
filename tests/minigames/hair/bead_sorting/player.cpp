/*
 * Plays bead sorting one colour at a time: it picks the colour, steers the tube over the strays of
 * that colour and carries them to their sector. Win goes round the colours until the tube is
 * disabled, and leaves each round of gathering to Sort.
 */
#include "tools/playtest/player.h"

#include "minigames/hair/bead_sorting/game_manager.h"
#include "minigames/hair/bead_sorting/tube_controller.h"
#include "minigames/hair/common/color_picker.h"

namespace Hometide::BeadSortingGame {
namespace {

using namespace Playtest;

constexpr float kPixelsPerSecond = 450;

/// Where the finger belongs when the tube is over this point: it steers by moving, not by pointing.
Vec2 FingerFor(Vec3 point) {
  // With a tubeSpeed of 2, a point one unit to the right lies 30 pixels right of the screen's
  // middle.
  return ScreenShare(0.5f, 0.5f) + Vec2(point.x, point.z) * 60.0f / TubeController::Instance->tubeSpeed;
}

Routine SteerTo(Hand& hand, Vec3 point) {
  const Vec2 finger = FingerFor(ClampMagnitude(WithY(point, 0), 0.8f));
  // The time grows with the distance, to keep the speed even: 225 pixels take half a second.
  return hand.MoveTo(finger, Distance(hand.Position(), finger) / kPixelsPerSecond);
}

// Gives a null handle when no bead of the colour is left to fetch.
Handle<Bead> NearestStray(int color) {
  Handle<Bead> nearest;
  const auto away = [](const Handle<Bead>& bead) {
    return Distance(bead->object().Position(), TubeController::Instance->object().Position());
  };
  for (const auto& bead : FindAll<Bead>()) {
    if (bead->ColorIndex != color || bead->IsInCorrectColorZone() || bead->IsHeldByTube()) continue;
    if (!nearest || away(bead) < away(nearest)) nearest = bead;
  }
  return nearest;
}

Routine Sort(Hand& hand, int color) {
  co_await hand.Tap(OnScreen(Hair::ColorPicker::Instance->ButtonAt(color)));
  // Pressed where the tube already is, so that the finger and the tube start in step.
  co_await hand.Press(FingerFor(TubeController::Instance->object().Position()));
  // Beads in the tube are no longer found, so the loop ends once all are gathered; the limit of 40
  // ends it if some cannot be.
  for (int tries = 0; tries < 40 && NearestStray(color); ++tries) {
    co_await SteerTo(hand, NearestStray(color)->object().Position());
    co_await Wait(0.08f);
  }
  const ColorZone& zone = *GameManager::Instance->colorZones[color];
  // Aims for the middle of the sector: limits of 0 and 90 turn kRight by -45 degrees.
  co_await SteerTo(hand,
                   Euler(0, -(zone.beadSpawnAngleMin + zone.beadSpawnAngleMax) / 2, 0) * kRight * 0.55f);
  co_await Wait(0.6f);
  co_await hand.Release();
  co_await Wait(0.8f);
}

Routine Win(Hand& hand) {
  co_await Wait(1);
  const int colors = static_cast<int>(GameManager::Instance->colorZones.size());
  for (int color = 0; TubeController::Instance->IsEnabled(); color = (color + 1) % colors) {
    // Waiting a frame when a colour has no strays hands control back; otherwise the loop could
    // spin without the game moving on.
    NearestStray(color) ? co_await Sort(hand, color) : co_await NextFrame();
  }
}

const Player kPlayer("BeadSorting", Win);

}  // namespace
}  // namespace Hometide::BeadSortingGame
