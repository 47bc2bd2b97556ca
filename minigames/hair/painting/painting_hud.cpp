/*
 * Builds the overlays of the two painting games and the closing mirror view of the dip-dye. Both
 * overlays show the goal as guide lines in the scene and as a picture on a card.
 * PaintingHud::AddToScene creates the palette, which InitializePalette then fills. BeginWait shows
 * the hold ring, and AdvanceWait, called once a frame, fills it until it returns true.
 */
#include "minigames/hair/painting/painting_hud.h"

#include "art/ui/ui.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/tween/value_tweens.h"
#include "minigames/hair/common/dotted_line_on_spline.h"
#include "minigames/hair/painting/props.h"

namespace Hometide::HairPaintingGame {

using namespace Art;
using namespace Art::Ui;

namespace {

/// At the bottom, beside the palette if there is one, where the tool never goes.
void AddReferenceCard(Object& canvas, const FullLevel& level, const Hair::Rise& rise = {}) {
  const float cardX = level.paintColors.size() > 2 ? -425 : -375;
  Object& card =
      AddCard(canvas, "Reference", {{cardX, 300}, {205, 270}, Anchor::kBottom}).SetLocalEuler({0, 0, 5});
  const Artwork picture = ReferencePicture(level, true, rise);
  AddPicture(card, "Picture", {.texture = picture.ToTexture(), .size = picture.Size()}, {.size = {185, 222}});
}

}  // namespace

PaintingHud& PaintingHud::AddToScene(const FullLevel& level, Object& aim) {
  Object& canvas = AddCanvas("Painting HUD");
  PaintingHud& hud = canvas.Add<PaintingHud>();
  hud._aim = aim;
  hud.palette = Hair::ColorPicker::AddToScene();

  Object& area = AddSafeArea(canvas);
  hud.scoreBar = AddProgressBar(area, "Score Bar", {{0, -375}, {640, 64}, Anchor::kTop});
  hud.scoreBar->fillAmount = 0;
  AddReferenceCard(canvas, level);

  hud._ring =
      AddPicture(canvas, "Hold Ring", Ring(0.3f), {.size = Vec2(150)}, kShade).object().SetActive(false);
  // Lies over the dim ring of the same shape and covers it clockwise as the wait goes on.
  hud._ringFill = AddPicture(*hud._ring, "Fill", Ring(0.3f));
  hud._ringFill->fill = Picture::Fill::Clockwise;

  hud._guidelines = NewObject("Guidelines");
  constexpr float kLineRadius = 0.262f;  // Of the dashes round her hair.
  // The line's shape is copied into the function, which therefore keeps no reference to the level.
  const Hair::Rise rise = [line = level.line](float angle) { return line.RiseAtAngle(angle, kLineRadius); };
  for (const float height : level.separators) Hair::AddGuideLine(*hud._guidelines, height, rise);
  return hud;
}

void PaintingHud::InitializePalette(const std::vector<Color>& colors) {
  palette->Initialize(colors);
  // Four pots make a row as wide as the screen: it shrinks a little and moves over, clear of the picture.
  if (colors.size() > 3) {
    auto& rect = palette->object().Require<RectTransform>();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(105, 0));
    palette->object().SetLocalScale(0.8f);
  }
  // Pot i takes the same mark that ReferencePicture puts on band i, so the two can be matched by
  // shape as well as by colour.
  for (int i = 0; i < static_cast<int>(colors.size()); ++i) {
    Object& pot = palette->ButtonAt(i);
    const Vec2 size = pot.Require<RectTransform>().sizeDelta * 0.34f;
    const std::string mark = fmt::format(
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-8 -8 116 116'><path d='{}' fill='#fff' "
        "fill-opacity='.9' stroke='#402050' stroke-opacity='.3' stroke-width='7'/></svg>",
        PaintMarkPath(i));
    AddPicture(pot, "Mark", SvgSprite(mark, {116, 116}), {.size = size});
  }
}

void PaintingHud::BeginWait() {
  _waitedTime = 0;
  _ringFill->fillAmount = 0;
  _ring->SetActive(true);
}

bool PaintingHud::AdvanceWait() {
  _waitedTime += Time::Delta();
  // After 0.2 of 0.5 seconds the ring is 0.4 full. Once the wait is over, further calls return
  // true again until BeginWait resets the time.
  _ringFill->fillAmount = InverseLerp(0, waitDuration, _waitedTime);
  if (_waitedTime < waitDuration) return false;
  HideRing();
  return true;
}

void PaintingHud::HideRing() { _ring->SetActive(false); }

void PaintingHud::Hide() {
  palette->Hide();
  // The guide lines are objects in the scene, not children of this canvas, so they have to be
  // hidden by themselves.
  _guidelines->SetActive(false);
  object().SetActive(false);
}

void PaintingHud::OnLateFrame() {
  if (!_ring->IsActive()) return;
  _ring->Require<RectTransform>().SetScreenPosition(Camera::Main()->WorldToScreenPoint(_aim->Position()));
}

DyeGuide& DyeGuide::AddToScene(const DipDyeLevel& level) {
  Object& canvas = AddCanvas("Dye Guide");
  DyeGuide& guide = canvas.Add<DyeGuide>();
  const Hair::Rise rise = [line = level.line](float angle) { return line.RiseAt(angle); };
  // The card takes a FullLevel, so the dip-dye is put as one with two bands, the hair's own colour
  // above the dye. Its `line` stays level, since `rise` carries the shape and ReferencePicture
  // prefers it.
  AddReferenceCard(
      canvas, {level.hairColor, level.haircut, {level.hairColor, level.dyeColor}, {level.dyeHeight}}, rise);
  guide._line = Hair::AddGuideLine(NewObject("Dye Line"), level.dyeHeight, rise);
  return guide;
}

void DyeGuide::Hide() {
  _line->SetActive(false);
  object().SetActive(false);
}

void SetDipDyeMirrorView(Hair::Salon& salon) {
  constexpr float kFurther = 0.45f;  // Metres the glass stands further in front of her.
  constexpr Vec3 kEye{-0.1f, 1.7f, -2.0f};
  constexpr Vec3 kTarget{0.02f, 0.98f, 0};
  constexpr float kFieldOfView = 50;
  constexpr float kTurnSeconds = 0.75f;  // While the camera goes round to the mirror.
  // The glass stands at her left or right, on the side that the level is played from.
  const Vec3 flip(salon.mirror->Position().x < 0 ? -1 : 1, 1, 1);
  const Vec3 eye = kEye * flip;
  // Works from where the mirror stands now: a second call would move the glass another 0.45
  // metres.
  const Vec3 glass = salon.mirror->Position() + kForward * kFurther;
  salon.gameOverCameraPos->SetPosition(eye).LookAt(kTarget * flip);
  // Halfway between her face and the camera, so that each sees the other.
  const Vec3 face{0, Hair::kHeadY - 0.04f, 0};
  // The sum of two unit vectors points midway between them, whatever the two distances, as a
  // reflection needs.
  const Vec3 facing = Normalized(eye - glass) + Normalized(face - glass);
  salon.mirror->SetPosition(glass).SetRotation(LookRotation(-facing));
  Camera& camera = salon.cameraTR->Require<Camera>();
  // `camera` refers to the component itself, so the callback can still use it after this function
  // returns.
  TweenValue(salon.cameraTR, camera.fieldOfView, kFieldOfView, kTurnSeconds, [&camera](float degrees) {
    camera.fieldOfView = degrees;
  }).SetEase(Ease::InOutSine);
}

}  // namespace Hometide::HairPaintingGame
