#include "art/family/head.h"

#include "art/family/hair_shape.h"
#include "art/family/shared_mesh.h"
#include "art/modelling/mesher.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"

namespace Hometide::Art {
namespace {

constexpr float kFullWeight = 100;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShortestBlinkGap = 2.2f;  // s
constexpr float kLongestBlinkGap = 5;      // s
constexpr float kGazeSpeed = 14;           // share of the way left, per second
constexpr float kFaceUnlit = 0.7f;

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

MeshData SkinMesh(const Look& look) {
  return BakeShapeCached(HeadShape(look.who), Present(HairdoOf(look.who, look.Hair()).hair),
                         {.cell = 0.028f, .triangles = look.closeUp ? 6000 : 1700, .occlusionRadius = 0.22f});
}

MeshData HairMesh(const Look& look) {
  return BakeShapeCached(HairdoOf(look.who, look.Hair()).hair, {FaceSurface(look.who)},
                         {.cell = 0.028f, .triangles = look.closeUp ? 9000 : 4400, .occlusionRadius = 0.2f});
}

MeshData OrnamentMesh(const Look& look) {
  return BakeShapeCached(HairdoOf(look.who, look.Hair()).ornaments, {},
                         {.cell = 0.018f, .triangles = look.closeUp ? 1600 : 700, .occlusionRadius = 0.08f});
}

}  // namespace

Head& Head::AddTo(Object& center, const Look& look) {
  const auto meshOf = [&](std::string_view part, MeshData (*make)(const Look&)) {
    return SharedMesh(part, [=] { return make(look); }, {}, look.who, look.Hair(), look.closeUp);
  };
  Head& head = center.Add<Head>(look);
  center.AddChild("Skin").Add<MeshRenderer>(meshOf("head", SkinMesh), Material::Toy(Finishes::kSkin));
  center.AddChild("Ornaments")
      .Add<MeshRenderer>(meshOf("ornaments", OrnamentMesh), Material::Toy(Finishes::kChina));
  head._hair = &center.AddChild("Hair").Add<MeshRenderer>(
      look.Hair() == HairStyle::None ? nullptr : meshOf("hair", HairMesh),
      Material::Toy(Finishes::kHair, look.HairColor()));
  head._face = &center.AddChild("Face").Add<SkinnedMeshRenderer>(
      SharedMesh(
          "face", [=] { return FaceMesh(look); }, FaceShapeNames(), look.who, look.HairColor(), look.closeUp),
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
  const Vec2 toward = _gazeTarget ? Vec2(Normalized(object().InverseTransformPoint(*_gazeTarget))) : Vec2(0);
  _gaze = Lerp(_gaze, glm::clamp(toward * 2.5f, -1.0f, 1.0f), kGazeSpeed * Time::Delta());
  // Blend shapes add up, so a gaze would draw the iris out of a closed lid.
  const float open = kFullWeight - _face->GetBlendShapeWeight(kFaceBlink);
  _face->SetBlendShapeWeight(kFaceGazeRight, _gaze.x * open);
  _face->SetBlendShapeWeight(kFaceGazeUp, _gaze.y * open);
}

}  // namespace Hometide::Art
