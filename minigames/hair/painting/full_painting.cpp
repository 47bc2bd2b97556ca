/*
 * Lets the player drag a tool over simulated strands and scores the result against the level's
 * style. The base class passes touches to OnPress and OnHold, which move the tool and paint once
 * the wait is over. A dab asks for a new score, OnLateFrame reads it at intervals, and a high
 * enough score starts EndRoutine, which completes the colours.
 */
#include "minigames/hair/painting/full_painting.h"

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "minigames/kit/level_flow.h"

namespace Hometide::HairPaintingGame {

// The parameter is moved into the member of the same name, so the body must read this->level.
FullPainting::FullPainting(FullLevel level) : level(std::move(level)) {
  this->level.Validate();
  if (this->level.paintColors.size() > StrandPainter::Target::kMostLines + 1) {
    throw std::invalid_argument("Strands are painted in two to four colours.");
  }
  scissorsRadius = this->level.brushRadius;
  separatorRelaxation = this->level.lineMargin;
}

void FullPainting::OnCreate() {
  HairPainting::OnCreate();
  hud->palette->OnActiveColorChanged.Set(this, &FullPainting::OnActiveColorChanged);
  hud->InitializePalette(level.paintColors);
}

StrandPainter FullPainting::PrepareHair() {
  StrandPainter painter(*simulation, level.initialHairColor);
  // The first separator is passed apart from the rest; with two colours there is just one, and
  // lowerSeparators is empty.
  painter.SetTarget({.visibleHairRange = visibleHairRange,
                     .separatorY = level.separators[0],
                     .separatorRelaxation = separatorRelaxation,
                     .lowerSeparators = {level.separators.begin() + 1, level.separators.end()},
                     .line = level.line});
  return painter;
}

void FullPainting::OnActiveColorChanged(int index) { SetPaintedColor(level.paintColors[index], index); }

void FullPainting::OnPress() { hud->BeginWait(); }

void FullPainting::OnHold() {
  FollowFinger();
  if (!hud->AdvanceWait()) return;
  tool->Start();
  if (!PaintWhenDue()) return;
  _shouldCheckScore = true;
  if (tool->object().Position().y > hairVeryTopY - 0.015f) {
    salon->TintScalp(level.paintColors[hud->palette->ActiveIndex()], 5 * Time::Delta());
  }
}

void FullPainting::FollowFinger() {
  // At 60 frames, a drag over a tenth of the height gives 7.6 metres a second, or about 0.13
  // metres in this frame before the clamp.
  const Vec2 drag = Input::Delta() / Vec2(Screen::Width(), Screen::Height()) * scissorsSpeed;
  walker->speed = Clamp(drag.x, -scissorsMaxSpeed, scissorsMaxSpeed);
  Object& path = walker->spline->object();
  const float height = Clamp(path.Position().y + drag.y * Time::Delta(), scissorsYRange.x, scissorsYRange.y);
  path.SetPosition(WithY(path.Position(), height));
}

void FullPainting::StopTool() {
  walker->speed = 0;
  tool->Stop();
  hud->HideRing();
}

// The win is tested on each read, so that the last dab counts even if the finger has lifted since.
void FullPainting::OnLateFrame() {
  if (isGameOver) return;
  HairPainting::OnLateFrame();
  // The flag stays set until the interval is over, so paint laid between two reads is still
  // counted.
  if (_shouldCheckScore && Time::Now() >= _nextScoreCheck) {
    _shouldCheckScore = false;
    _nextScoreCheck = Time::Now() + scoreCheckInterval;
    _score = _painter->ReadScore();
  }
  // A score of 0.48 with a winScore of 96 gives 0.5, half the bar.
  const float progress = _score * 100 / winScore;
  float& fill = hud->scoreBar->fillAmount;
  if (std::abs(fill - progress) > 0.01f) fill = MoveTowards(fill, progress, 0.75f * Time::Delta());
  if (progress >= 1) StartRoutine(EndRoutine());
}

Routine FullPainting::EndRoutine() {
  isGameOver = true;
  StopTool();
  tool->object().SetActive(false);
  hud->Hide();
  salon->TurnRound();
  for (float t = 0; t < 1;) {
    // The cap makes the last pass use exactly 1.
    t = std::min(t + 1.5f * Time::Delta(), 1.0f);
    salon->TintScalp(level.paintColors[0], t);
    _painter->Finish(level.paintColors, t);
    co_await NextFrame();
  }
  salon->Delight();
  MiniGame::PlayCelebration();
  Haptics::Play(Haptic::Success);
  co_await Wait(1.25f);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::HairPaintingGame
