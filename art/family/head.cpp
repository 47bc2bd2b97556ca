#include "art/family/head.h"

#include <algorithm>

#include "art/family/hair_shape.h"
#include "art/family/shared_mesh.h"
#include "art/family/skinning.h"
#include "art/modelling/mesher.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Hometide::Art {
namespace {

constexpr float kFullWeight = 100;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShortestBlinkGap = 2.2f;  // s
constexpr float kLongestBlinkGap = 5;      // s
constexpr float kGazeSpeed = 14;           // share of the way left, per second
constexpr float kFaceUnlit = 0.7f;
constexpr float kSwingStiffness = 140;          // per second squared
constexpr float kSwingDamping = 9;              // per second
constexpr float kFarthestSwing = 0.3f;          // head units
constexpr float kLongestSwingStep = 1.0f / 30;  // s; a longer one would upset the spring
// The faces by how far round from ahead the camera is, in degrees. Each holds until the camera is a little
// past its range, so that a head turning about a limit does not flicker.
constexpr float kTurnedFrom = 40;
constexpr float kSideFrom = 74;
constexpr float kFaceHold = 5;
constexpr float kAbove = 0.5f;             // a camera this steeply above, as the cosine, sees the front
constexpr float kFaceFadeSeconds = 0.14f;  // for the old view to go, and as long for the new to come
// The old view goes no fainter than this before the new one takes its place, so that the head is never
// drawn without a face, not even for the one frame of the change.
constexpr float kFaintestFace = 0.35f;
constexpr size_t kMostCameras = 6;  // that a face remembers what it showed
constexpr float kCameraCut = 10;    // degrees round her head from one drawing to the next: a cut, not a turn

constexpr std::pair<Mood, FaceShape> kMoodShapes[] = {
    {Mood::Smile, kFaceSmile}, {Mood::Upset, kFaceUpset}, {Mood::Surprised, kFaceSurprise}};

/// Gives each head its own rhythm without touching the game's random numbers.
struct BlinkSeeds {
  RandomStream stream;
};

/// The shapes that are not empty.
std::vector<Shape> Present(const Shape& shape) {
  return shape.Empty() ? std::vector<Shape>{} : std::vector{shape};
}

/// Hair goes with bone 0, the head, where it is near it, and with bone 1, the swing, where it hangs free.
MeshData Swinging(MeshData mesh) {
  return Skinned(std::move(mesh), [](Vec3 point) {
    const float freedom = SmoothStep(1.1f, 1.7f, Length(point)) * SmoothStep(1.1f, -1, point.y);
    return BoneWeights{{0, 1}, {1 - freedom, freedom}};
  });
}

MeshData SkinMesh(const Look& look) {
  return BakeShapeCached(HeadShape(look.who), Present(HairdoOf(look.who, look.Hair()).hair),
                         {.cell = look.closeUp ? 0.026f : 0.034f,
                          .triangles = look.closeUp ? 5000 : 1400,
                          .occlusionRadius = 0.22f});
}

MeshData HairMesh(const Look& look) {
  return Swinging(BakeShapeCached(HairdoOf(look.who, look.Hair()).hair, {FaceSurface(look.who)},
                                  {.cell = look.closeUp ? 0.026f : 0.034f,
                                   .triangles = look.closeUp ? 9000 : 3900,
                                   .occlusionRadius = 0.2f}));
}

MeshData OrnamentMesh(const Look& look) {
  return Swinging(
      BakeShapeCached(HairdoOf(look.who, look.Hair()).ornaments, {},
                      {.cell = 0.018f, .triangles = look.closeUp ? 1600 : 560, .occlusionRadius = 0.08f}));
}

}  // namespace

FaceRenderer::FaceRenderer(std::array<MeshRef, 5> views, MaterialRef material)
    : SkinnedMeshRenderer(views[0], std::move(material)), _views(std::move(views)) {}

// Chosen as each camera gathers what to draw, so that a camera drawn in the middle of another's preparations
// does not leave that one its view.
void FaceRenderer::Collect(DrawList& list) {
  const Camera& camera = list.camera;
  const Vec3 toward =
      camera.orthographic ? -camera.object().Forward() : camera.object().Position() - object().Position();
  // Round the head only: a camera that looks down on a face still sees it from the front.
  const Vec3 local = object().InverseTransformDirection(toward);
  const float level = Length(Vec2(local.x, local.z));
  const float yaw = level > kAbove * Length(local) ? std::atan2(local.x, local.z) * kRadToDeg : 0;
  const auto within = [&](FaceView view, float hold) {
    const float turn = std::abs(YawOf(view));
    const Vec2 range = turn == 0   ? Vec2(0, kTurnedFrom)
                       : turn < 90 ? Vec2(kTurnedFrom, kSideFrom)
                                   : Vec2(kSideFrom, 180);
    return (turn == 0 || (YawOf(view) > 0) == (yaw > 0)) && std::abs(yaw) >= range.x - hold &&
           std::abs(yaw) < range.y + hold;
  };
  if (!within(_view, kFaceHold)) {
    for (const FaceView view :
         {FaceView::Front, FaceView::TurnedRight, FaceView::Right, FaceView::TurnedLeft, FaceView::Left}) {
      if (within(view, 0)) _view = view;
    }
  }
  Seen& seen = SeenBy(camera, _view, yaw);
  mesh = _views[static_cast<size_t>(seen.shown)];
  const Mat4 matrix = object().LocalToWorld();
  // Scaled to nothing, it has no space of its own to be posed in.
  if (!mesh || glm::determinant(matrix) == 0) return;
  if (seen.opacity >= 1) {
    list.Add({.mesh = &PosedMesh(), .matrix = matrix});
    return;
  }
  if (!seen.material) seen.material = SharedMaterial()->Clone();
  const Color tint = SharedMaterial()->GetColor();
  seen.material->SetColor(tint.WithAlpha(tint.a * seen.opacity));
  list.Add({.mesh = &PosedMesh(), .material = seen.material.get(), .matrix = matrix});
}

FaceRenderer::Seen& FaceRenderer::SeenBy(const Camera& camera, FaceView view, float yaw) {
  const float now = Time::Now();
  auto found = std::ranges::find(_seen, &camera, &Seen::camera);
  if (found == _seen.end()) {
    if (_seen.size() >= kMostCameras) _seen.erase(_seen.begin());
    return _seen.emplace_back(
        Seen{.camera = &camera, .view = view, .shown = view, .lastTime = now, .lastYaw = yaw});
  }
  Seen& seen = *found;
  const float step = Clamp01((now - seen.lastTime) / kFaceFadeSeconds);
  seen.lastTime = now;
  seen.view = view;
  // A camera that jumps, rather than going round, sees the new face at once.
  const bool cut = std::abs(std::remainder(yaw - seen.lastYaw, 360.0f)) > kCameraCut;
  seen.lastYaw = yaw;
  if (cut) {
    seen.shown = view;
    seen.opacity = 1;
  } else if (seen.shown != view) {
    seen.opacity -= step * (1 - kFaintestFace);
    if (seen.opacity <= kFaintestFace) {
      seen.shown = view;
      seen.opacity = kFaintestFace;
    }
  } else {
    seen.opacity = std::min(seen.opacity + step * (1 - kFaintestFace), 1.0f);
  }
  return seen;
}

Head& Head::AddTo(Object& center, const Look& look) {
  const auto meshOf = [&](std::string_view part, MeshData (*make)(const Look&)) {
    return SharedMesh(part, [=] { return make(look); }, {}, look.who, look.Hair(), look.closeUp);
  };
  Head& head = center.Add<Head>(look);
  center.AddChild("Skin").Add<MeshRenderer>(meshOf("head", SkinMesh), Material::Toy(Finishes::kSkin));
  head._swing = &center.AddChild("Swing");
  const auto addSwinging = [&](std::string name, MeshRef mesh, MaterialRef material) {
    auto& renderer = center.AddChild(std::move(name)).Add<SkinnedMeshRenderer>(mesh, material);
    renderer.SetBones({&center, head._swing});
    return &renderer;
  };
  addSwinging("Ornaments", meshOf("ornaments", OrnamentMesh), Material::Toy(Finishes::kChina));
  head._hair =
      addSwinging("Hair", meshOf("hair", HairMesh), Material::Toy(Finishes::kHair, look.HairColor()));
  const auto faceMesh = [&](std::string_view part, FaceView view) {
    return SharedMesh(
        part, [=] { return FaceMesh(look, view); }, FaceShapeNames(), look.who, look.HairColor(),
        look.closeUp);
  };
  head._face = &center.AddChild("Face").Add<FaceRenderer>(
      std::array{faceMesh("face", FaceView::Front), faceMesh("face turned right", FaceView::TurnedRight),
                 faceMesh("face from the right", FaceView::Right),
                 faceMesh("face turned left", FaceView::TurnedLeft),
                 faceMesh("face from the left", FaceView::Left)},
      Material::Decal(kFaceUnlit));
  return head;
}

Head::Head(const Look& look)
    : _who(look.who),
      _surface(HeadShape(look.who)),
      _random(PerRun<BlinkSeeds>().stream.Next()),
      _untilBlink(_random.Range(kShortestBlinkGap, kLongestBlinkGap)) {}

void Head::SetMood(Mood mood, float seconds) {
  if (mood == _mood && seconds > 0) return;
  _mood = mood;
  _moodSecondsLeft = seconds;
  if (seconds <= 0) EaseMood();
}

SurfacePoint Head::SurfaceAt(float yawDegrees, float pitchDegrees) const {
  const Vec3 outward = Euler(-pitchDegrees, yawDegrees, 0) * kForward;
  return Trace(outward * 2.0f, -outward).value_or(SurfacePoint{outward, outward});
}

std::optional<SurfacePoint> Head::Trace(Vec3 origin, Vec3 direction) const {
  const std::optional<Vec3> hit = _surface.Trace(origin, Normalized(direction));
  if (!hit) return std::nullopt;
  return SurfacePoint{*hit, _surface.Normal(*hit, 0.02f)};
}

void Head::OnFrame() {
  if (_moodSecondsLeft > 0) EaseMood();
  if (blinks || _untilBlink < 0) Blink();
  MoveEyes();
}

void Head::OnLateFrame() {
  if (object().WorldScale().y < 1e-4f) return;  // popping in or out
  const float step = std::min(Time::Delta(), kLongestSwingStep);
  const Vec3 anchor = object().TransformPoint(kDown);
  Vec3 tips = _hairTips.value_or(anchor);
  if (Length(object().InverseTransformPoint(tips) - kDown) > 2)
    tips = anchor;  // put somewhere else, not moved
  _hairVelocity += ((anchor - tips) * kSwingStiffness - _hairVelocity * kSwingDamping) * step;
  const Vec3 lag =
      ClampMagnitude(object().InverseTransformPoint(tips + _hairVelocity * step) - kDown, kFarthestSwing);
  _swing->SetLocalPosition(lag);
  _hairTips = object().TransformPoint(kDown + lag);
}

void Head::EaseMood() {
  const float share = _moodSecondsLeft > Time::Delta() ? Time::Delta() / _moodSecondsLeft : 1;
  _moodSecondsLeft -= Time::Delta();
  for (const auto& [mood, shape] : kMoodShapes) {
    _face->SetBlendShapeWeight(
        shape, Lerp(_face->GetBlendShapeWeight(shape), mood == _mood ? kFullWeight : 0, share));
  }
}

void Head::Blink() {
  _untilBlink -= Time::Delta();
  if (_untilBlink >= 0) return;
  const float progress = Clamp01(-_untilBlink / kBlinkSeconds);
  _face->SetBlendShapeWeight(kFaceBlink, kFullWeight * Clamp01(3 * std::min(progress, 1 - progress)));
  if (progress >= 1) _untilBlink = _random.Range(kShortestBlinkGap, kLongestBlinkGap);
}

void Head::MoveEyes() {
  const Vec2 toward =
      _gazeTarget ? Vec2(object().InverseTransformDirection(Normalized(*_gazeTarget - object().Position())))
                  : Vec2(0);
  _gaze = Lerp(_gaze, glm::clamp(toward * 2.5f, -1.0f, 1.0f), kGazeSpeed * Time::Delta());
  // Blend shapes add up, so a gaze would draw the iris out of a closed lid.
  const float open = kFullWeight - _face->GetBlendShapeWeight(kFaceBlink);
  _face->SetBlendShapeWeight(kFaceGazeRight, _gaze.x * open);
  _face->SetBlendShapeWeight(kFaceGazeUp, _gaze.y * open);
}

}  // namespace Hometide::Art
