/*
 * Sprays a hair mesh until each of its parts has enough pixels in its own colour. OnFirstFrame
 * builds one counter for each colour, and UpdateProgress sums them after each dab. A press that
 * misses the UI sets _isButtonDown; while it is held, MoveAim shifts the target and Aim casts a
 * ray from it to paint. LevelCompleted clears _isContinue, which ends input, and then blends in
 * the finished style.
 */
#include "minigames/hair/painting/hair_paint_controller.h"

#include "engine/canvas/pointer_handler.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/gpu.h"
#include "minigames/kit/level_flow.h"
#include "platform/device.h"

namespace Hometide::AndroidHairPainting {
namespace {

constexpr float kCountedDepth = -0.06f;  // Only the back of the hair can be seen and reached.
constexpr float kCrownY = Hair::kHeadY + 0.14f;
constexpr float kCanTurn = 100;  // Degrees toward the middle, for each metre off it.

}  // namespace

void HairPaintController::OnCreate() {
  SingletonBehaviour::OnCreate();
  if (Gpu().ShaderLevel() < 45 || Device::Instance().Facts().memoryMegabytes < 1024) painter.hardness = 100;
}

void HairPaintController::OnFirstFrame() {
  painter.radius = level.brushRadius;
  for (size_t i = 0; i < level.paintColors.size(); ++i) {
    // In the hair's own space, whose middle is the middle of her head.
    const auto inPart = [this, band = static_cast<int>(i)](Vec3 point) {
      const float y = point.y + Hair::kHeadY;
      return point.z < kCountedDepth && level.BandAt(point.x, y) == band &&
             level.DistanceToLine(point.x, y) >= separatorRelaxation;
    };
    HairPaintingGame::PaintableTexture::Region part = hair->RegionOf(inPart);
    const int pixels = hair->CountPixels(part);
    // An empty part would have a goal of zero and count as done at once.
    if (pixels == 0) {
      LogError("The hair painting level has no hair to score in part {}.", i);
      return SetEnabled(false);
    }
    // With 2000 pixels and a finishRatio of 97 the goal is 1940. The region is moved away here, so
    // its pixels are counted first.
    _counters.push_back({std::move(part), level.paintColors[i], pixels * finishRatio / 100});
  }
  hud->palette->OnActiveColorChanged.Set(this, &HairPaintController::OnActiveColorChanged);
  hud->InitializePalette(level.paintColors);
}

void HairPaintController::OnActiveColorChanged(int index) {
  painter.color = level.paintColors[index];
  tool->SetColor(painter.color);
}

void HairPaintController::OnFrame() {
  if (!_isContinue) return;
  if (Input::Pressed() && !IsPointerOverUi()) {
    _isButtonDown = true;
    hud->BeginWait();
  } else if (_isButtonDown && Input::Held()) {
    MoveAim();
    Aim(hud->AdvanceWait());
  } else if (_isButtonDown) {
    MouseUp();
  }
}

void HairPaintController::MoveAim() {
  const Vec2 drag = Input::Delta() / Vec2(Screen::Width(), Screen::Height());
  const Vec2 moved = Vec2(target->Position()) + drag * spraySpeed * Time::Delta();
  const Vec2 within(Clamp(moved.x, horizontalLimit.x, horizontalLimit.y),
                    Clamp(moved.y, verticalLimit.x, verticalLimit.y));
  target->SetPosition({Lerp(within, within + drag, Time::Delta() * spraySmooth), target->Position().z});
  // At x = 0.24 the can is turned by -24 degrees.
  tool->object().SetLocalEuler({0, -kCanTurn * within.x, 0});
}

void HairPaintController::Aim(bool canPaint) {
  if (canPaint) tool->Start();
  // The ray starts at the target, not at the can, so the can's turn does not change where the
  // paint lands.
  const std::optional<RaycastHit> hit = Physics::Raycast({target->Position(), kForward});
  if (!hit) return;
  tool->Buzz();
  if (!canPaint) return;
  hair->Paint(painter, hit->point);
  if (hit->point.y > kCrownY) salon->TintScalp(painter.color, 5 * Time::Delta());
  UpdateProgress();
}

void HairPaintController::UpdateProgress() {
  float done = 0;
  float goal = 0;
  for (const CustomColorCounter& counter : _counters) {
    // The cap keeps extra pixels in one part from making up for another. With goals of 1940 and
    // 970, counts of 2000 and 900 give 2840 of 2910, so the level goes on.
    done += std::min(static_cast<float>(hair->CountPixels(counter.part, counter.color)), counter.countGoal);
    goal += counter.countGoal;
  }
  hud->scoreBar->fillAmount = done / goal;
  if (done >= goal) StartRoutine(LevelCompleted());
}

void HairPaintController::MouseUp() {
  _isButtonDown = false;
  tool->Stop();
  hud->HideRing();
}

Routine HairPaintController::LevelCompleted() {
  _isContinue = false;
  MouseUp();
  tool->object().SetActive(false);
  hud->Hide();
  salon->TintScalp(level.paintColors.front());
  salon->TurnRound();
  // While she turns, the last specks and the front of her hair take the style, and the lines soften.
  const auto colorAt = [this](Vec3 point) {
    const float y = point.y + Hair::kHeadY;
    Color color = level.paintColors.back();
    // Starting from the last colour, each line puts its own colour above itself, so the first line
    // has the final say. On a line the mix is half and half, and from 0.01 metres above it the
    // upper colour is full.
    for (int line = static_cast<int>(level.separators.size()) - 1; line >= 0; --line) {
      const float above = y - level.SeparatorAt(line, point.x);
      color = Lerp(color, level.paintColors[line], SmoothStep(-0.01f, 0.01f, above));
    }
    return color;
  };
  for (float t = 0; t < 0.4f; t += Time::Delta()) {
    hair->Blend(colorAt, t / 0.4f);
    co_await NextFrame();
  }
  // The loop ends before its weight reaches 1, so this pass completes the style.
  hair->Blend(colorAt, 1);
  salon->Delight();
  MiniGame::PlayCelebration();
  co_await Wait(0.5f);
  MiniGame::ShowLevelCompleted();
}

}  // namespace Hometide::AndroidHairPainting
