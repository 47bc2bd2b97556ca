/*
 * Runs a dip-dye: holding the screen moves the walker round the head, frames of play paint when
 * due, and reaching the end zone starts the closing routine, which paints once more and shows the
 * mirror.
 */
#include "minigames/hair/painting/lower_painting.h"

namespace Hometide::HairPaintingGame {
namespace {

constexpr Hair::ToolWalker::EndZone kEndZone{0.97f, 0.04f};

}  // namespace

StrandPainter LowerPainting::PrepareHair() {
  SetPaintedColor(level.dyeColor, 1);
  // A brush strokes from here on, since StopTool halts just a can; a can waits for a press.
  if (!tool->IsSprayCan()) tool->Start();
  return {*simulation, level.hairColor};
}

void LowerPainting::OnPress() { tool->Start(); }

void LowerPainting::OnHold() { walker->speed = assistedPaintBrushSpeed * walker->Direction(); }

void LowerPainting::StopTool() {
  walker->speed = 0;
  if (tool->IsSprayCan()) tool->Stop();
}

void LowerPainting::OnFrame() {
  HairPainting::OnFrame();
  if (gameStarted && !isGameOver) PaintWhenDue();
}

void LowerPainting::OnLateFrame() {
  if (isGameOver) return;
  HairPainting::OnLateFrame();
  if (walker->HasArrived(kEndZone)) {
    StartRoutine(EndRoutine());
    return;
  }
  walker->LeadCamera(*salon->cameraTR, cameraDistance);
}

Routine LowerPainting::EndRoutine() {
  // While this is set, OnLateFrame returns early and starts no second ending.
  isGameOver = true;
  isPointerDown = false;
  StopTool();
  tool->object().SetActive(false);
  guide->Hide();
  walker->Skip(0.01f);
  PaintHair();
  HairPaintingGame::SetDipDyeMirrorView(*salon);
  co_await salon->ShowInMirror();
}

}  // namespace Hometide::HairPaintingGame
