#include "minigames/kit/closing_view.h"

#include "art/family/person.h"
#include "engine/canvas/canvas.h"
#include "engine/render/camera.h"
#include "engine/tween/transform_tweens.h"

namespace Hometide::MiniGame {

namespace {

// Where the result screen puts things, in canvas units: the note, with its pin and tilt, about the middle of
// the screen, its buttons up from the bottom, and the day's label down from the top.
constexpr float kNoteTop = 520;
constexpr float kNoteBottom = -300;
constexpr float kButtonsTop = 390;
constexpr float kLabelBottom = 170;
/// Between the face and whatever it is kept clear of, as a share of the face.
constexpr float kMargin = 0.15f;

struct Strip {
  float bottom, top;  // viewport heights

  float Middle() const { return (bottom + top) / 2; }

  float Height() const { return top - bottom; }
};

}  // namespace

namespace {

/// Where the main camera goes, or where it stands if the face is clear already.
Vec3 ClearPosition(Vec3 face, float radius) {
  const Handle<Camera> camera = Camera::Main();
  const float unitsHigh = camera->PixelRect().Height() / Canvas::PixelsPerUnit();
  const auto fromMiddle = [unitsHigh](float units) { return 0.5f + units / unitsHigh; };
  const Strip above{fromMiddle(kNoteTop), 1 - kLabelBottom / unitsHigh};
  const Strip below{kButtonsTop / unitsHigh, fromMiddle(kNoteBottom)};

  Object& eye = camera->object();
  const Vec3 seen = camera->WorldToViewportPoint(face);
  if (seen.z <= 0) return eye.Position();
  const float halfHigh = camera->HalfExtentAt(seen.z).y;
  const float share = radius * (1 + kMargin) / (2 * halfHigh);  // of the screen's height, either side
  const auto fits = [&](const Strip& strip) {
    return seen.y - share >= strip.bottom && seen.y + share <= strip.top;
  };
  if (fits(above) || fits(below)) return eye.Position();

  const Strip& strip = std::abs(seen.y - above.Middle()) < std::abs(seen.y - below.Middle()) ? above : below;
  // Drawn back until the face fits its strip, and then slid so that it is in the strip's middle.
  const float depth = std::max(seen.z, seen.z * 2 * share / (strip.Height() * 0.9f));
  const float rise = (strip.Middle() - 0.5f) * 2 * camera->HalfExtentAt(depth).y;
  // The face's place in the camera's frame once it has moved, and so where the camera goes.
  const Vec3 inFrame = eye.InverseTransformDirection(face - eye.Position());
  const Vec3 wanted{inFrame.x * depth / seen.z, rise, depth};
  return face - eye.TransformDirection(wanted);
}

/// The skull's radius is one head unit; the hair stands out a little further.
float HeadRadius(const Object& head) { return 1.3f * head.WorldScale().y; }

}  // namespace

void FrameFaceClearOfResult(Vec3 face, float radius, float seconds) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  Object& eye = camera->object();
  const Vec3 to = ClearPosition(face, radius);
  if (to != eye.Position()) TweenMove(eye, to, seconds).SetEase(Ease::InOutSine);
}

void FrameFaceClearOfResult(const Art::Person& person, float seconds) {
  const Object& head = person.GetHead().object();
  FrameFaceClearOfResult(head.Position(), HeadRadius(head), seconds);
}

Vec3 FaceClearOfResultPosition(const Art::Person& person) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return kZero;
  const Object& head = person.GetHead().object();
  return ClearPosition(head.Position(), HeadRadius(head));
}

}  // namespace Hometide::MiniGame
