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
/// Its top corner once it has settled, tilted: it only passes above that while it springs in.
constexpr float kSettledNoteTop = 480;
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

/// How a face is framed: kept clear of the note if it is not, or made to fill its strip, perhaps from nearer.
enum class Fit { Clear, Fill, FillFromNoNearer };

/// Where the main camera goes, or where it stands if the face is clear already.
Vec3 ClearPosition(Vec3 face, float radius, Fit how) {
  const bool fill = how != Fit::Clear;
  const Handle<Camera> camera = Camera::Main();
  const float unitsHigh = camera->PixelRect().Height() / Canvas::PixelsPerUnit();
  const auto fromMiddle = [unitsHigh](float units) { return 0.5f + units / unitsHigh; };
  // A face that is to fill its strip takes all of it, up to the settled note.
  const Strip above{fromMiddle(fill ? kSettledNoteTop : kNoteTop), 1 - kLabelBottom / unitsHigh};
  const Strip below{kButtonsTop / unitsHigh, fromMiddle(kNoteBottom)};

  Object& eye = camera->object();
  const Vec3 seen = camera->WorldToViewportPoint(face);
  if (seen.z <= 0) return eye.Position();
  const float halfHigh = camera->HalfExtentAt(seen.z).y;
  const float share = radius * (1 + kMargin) / (2 * halfHigh);  // of the screen's height, either side
  const auto fits = [&](const Strip& strip) {
    return seen.y - share >= strip.bottom && seen.y + share <= strip.top;
  };
  if (!fill && (fits(above) || fits(below))) return eye.Position();

  const Strip& strip = std::abs(seen.y - above.Middle()) < std::abs(seen.y - below.Middle()) ? above : below;
  // Drawn back until the face fits its strip (or, to fill it, come nearer until it does so just), and then
  // slid so that it is in the strip's middle.
  const float fitting = seen.z * 2 * share / (strip.Height() * (fill ? 1 : 0.9f));
  const float depth = how == Fit::Fill ? fitting : std::max(seen.z, fitting);
  const float rise = (strip.Middle() - 0.5f) * 2 * camera->HalfExtentAt(depth).y;
  // The face's place in the camera's frame once it has moved, and so where the camera goes.
  const Vec3 inFrame = eye.InverseTransformDirection(face - eye.Position());
  const Vec3 wanted{inFrame.x * depth / seen.z, rise, depth};
  return face - eye.TransformDirection(wanted);
}

/// The skull's radius is one head unit; the hair stands out a little further.
float HeadRadius(const Object& head) { return 1.3f * head.WorldScale().y; }

void Frame(Vec3 face, float radius, float seconds, Fit how) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return;
  Object& eye = camera->object();
  const Vec3 to = ClearPosition(face, radius, how);
  if (to != eye.Position()) TweenMove(eye, to, seconds).SetEase(Ease::InOutSine);
}

Vec3 PositionFor(const Art::Person& person, Fit how) {
  if (!Camera::Main()) return kZero;
  const Object& head = person.GetHead().object();
  return ClearPosition(head.Position(), HeadRadius(head), how);
}

Fit FillOf(Approach approach) { return approach == Approach::ComeNearer ? Fit::Fill : Fit::FillFromNoNearer; }

}  // namespace

void FrameFaceClearOfResult(Vec3 face, float radius, float seconds) {
  Frame(face, radius, seconds, Fit::Clear);
}

void FrameFaceClearOfResult(const Art::Person& person, float seconds) {
  const Object& head = person.GetHead().object();
  Frame(head.Position(), HeadRadius(head), seconds, Fit::Clear);
}

Vec3 FaceClearOfResultPosition(const Art::Person& person) { return PositionFor(person, Fit::Clear); }

void FillResultStripWithFace(const Art::Person& person, float seconds, Approach approach) {
  const Object& head = person.GetHead().object();
  Frame(head.Position(), HeadRadius(head), seconds, FillOf(approach));
}

Vec3 FaceFillingResultStripPosition(const Art::Person& person, Approach approach) {
  return PositionFor(person, FillOf(approach));
}

}  // namespace Hometide::MiniGame
