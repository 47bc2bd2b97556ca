/*
 * Runs the shared course of strand painting: it reveals the hair, prepares the painter, then turns
 * touches into press, hold and stop calls for the derived class. StartSequence sets gameStarted
 * last, so OnFrame passes on no touch before the painter exists. The derived class picks a colour
 * through SetPaintedColor and paints through PaintWhenDue.
 */
#include "minigames/hair/painting/hair_painting.h"

#include "engine/canvas/pointer_handler.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "minigames/hair/common/strand_hair.h"

namespace Hometide::HairPaintingGame {

void HairPainting::PaintHair() {
  _painter->Paint({.hairHeights = {scissorsYRange.x, hairVeryTopY},
                   .toolY = tool->object().Position().y,
                   .point = tool->paintingPoint->Position(),
                   .radius = scissorsRadius,
                   .color = _paintedColor,
                   .colorIndex = _paintedColorIndex,
                   .useSprayCan = tool->IsSprayCan()});
  if (isPointerDown) tool->Buzz();
}

void HairPainting::SetPaintedColor(Color color, int index) {
  _paintedColor = color;
  _paintedColorIndex = index;
  tool->SetColor(color);
}

bool HairPainting::PaintWhenDue() {
  if (Time::Now() < _nextPaintTime) return false;
  // The next time counts from now, so a slow frame is not made up for with extra dabs. At 60
  // frames, 0.03 seconds means every second frame.
  _nextPaintTime = Time::Now() + paintInterval;
  PaintHair();
  return true;
}

void HairPainting::OnFirstFrame() { StartRoutine(StartSequence()); }

Routine HairPainting::StartSequence() {
  co_await Hair::RevealStrands(simulation);
  _painter = PrepareHair();
  co_await Wait(0.2f);
  gameStarted = true;
}

void HairPainting::OnFrame() {
  if (!gameStarted || isGameOver) return;
  if (Input::Pressed() && !IsPointerOverUi()) {
    isPointerDown = true;
    OnPress();
  } else if (isPointerDown && Input::Held()) {
    OnHold();
  } else if (isPointerDown) {
    isPointerDown = false;
    StopTool();
  }
}

void HairPainting::OnLateFrame() {
  Object& carrier = *tool->object().Parent();
  carrier.SetRotation(Slerp(carrier.Rotation(), FacingRotation(), 10 * Time::Delta()));
}

Quat HairPainting::FacingRotation() const {
  const Vec3 position = tool->object().Position();
  const Vec3 toHead = kUp * Hair::kHeadY - position;
  // Below hairTopY the height difference is dropped, which keeps the tool level.
  return LookRotation(position.y < hairTopY ? WithY(toHead, 0) : toHead);
}

}  // namespace Hometide::HairPaintingGame
