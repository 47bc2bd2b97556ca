#include "art/family/face_mesh.h"

#include <array>
#include <cmath>

#include "art/family/head_shape.h"
#include "art/modelling/patch.h"
#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr float kLift = 0.014f;  // head units; enough to clear the skin halfway through a blend
constexpr Color kLash = Hex(0x351A14);
constexpr Color kPupil = Hex(0x1E0F0C);
// In profile an eye is seen edge on, narrower than from the front, and lies this far behind the face's edge.
constexpr float kProfileEyeNarrowing = 0.6f;
constexpr float kProfileEyeSetBack = 0.3f;   // head units
constexpr float kProfileMouthLength = 0.9f;  // of the frontal mouth's half width

/// Where the features lie, in head units, as someone facing the person sees them.
struct FaceLayout {
  Vec2 eye, eyeRadii;
  float irisSize;
  Color irisTop, irisBottom;
  float lidWidth;
  std::vector<float> lashAngles;  // radians above the outer corner
  float browY, browWidth, browArch;
  Vec2 cheek;
  float blush;
  float mouthY, mouthSize;
  float lipWidth = 0;
};

FaceLayout LayoutOf(Who who) {
  // clang-format off
  if (who == Who::Girl) {
    return {.eye = {0.4f, -0.09f}, .eyeRadii = {0.205f, 0.225f}, .irisSize = 1,
            .irisTop = Hex(0x47230F), .irisBottom = Hex(0xC9803A), .lidWidth = 0.03f, .lashAngles = {0.35f, 0.72f},
            .browY = 0.255f, .browWidth = 0.026f, .browArch = 0.05f,
            .cheek = {0.57f, -0.42f}, .blush = 0.6f, .mouthY = -0.485f, .mouthSize = 1};
  }
  if (who == Who::Mother) {
    return {.eye = {0.36f, -0.07f}, .eyeRadii = {0.19f, 0.18f}, .irisSize = 0.84f,
            .irisTop = Hex(0x14463A), .irisBottom = Hex(0x5CC48E), .lidWidth = 0.036f,
            .lashAngles = {0.15f, 0.5f, 0.85f}, .browY = 0.235f, .browWidth = 0.023f, .browArch = 0.065f,
            .cheek = {0.5f, -0.4f}, .blush = 0.45f, .mouthY = -0.55f, .mouthSize = 0.95f, .lipWidth = 0.034f};
  }
  return {.eye = {0.34f, 0.0f}, .eyeRadii = {0.155f, 0.168f}, .irisSize = 0.72f,
          .irisTop = Hex(0x47230F), .irisBottom = Hex(0xB87434), .lidWidth = 0.02f, .lashAngles = {},
          .browY = 0.28f, .browWidth = 0.052f, .browArch = 0.04f,
          .cheek = {0.52f, -0.34f}, .blush = 0.3f, .mouthY = -0.56f, .mouthSize = 1.25f};
  // clang-format on
}

/// A mouth as its half width, the height of its middle, how far the corners rise and how far it opens.
struct MouthForm {
  float halfWidth, y, corners, gap;
  float upperLip = 0;  // how far the upper lip arches
};

constexpr MouthForm kRestingMouth{0.17f, -0.075f, 0.085f, 0.034f};
constexpr MouthForm kSmilingMouth{0.215f, 0, 0.055f, 0.2f};
constexpr MouthForm kUpsetMouth{0.13f, -0.055f, -0.075f, 0.04f};
constexpr MouthForm kSurprisedMouth{0.085f, -0.1f, 0, 0.1f, 0.1f};

/// 1 in the middle, falling to 0 at -1 and 1; the smaller `pointedness`, the blunter the ends.
float Dome(float x, float pointedness) { return std::pow(std::max(1 - x * x, 0.0f), pointedness); }

/// Swells from 0 to 1 and back over 0..1.
float Swell(float t, float pointedness) { return std::pow(std::max(std::sin(kPi * t), 0.0f), pointedness); }

/// Crowds the samples of 0..1 toward its ends, where outlines turn fastest.
float TowardEnds(float t) { return 0.5f - 0.5f * std::cos(t * kPi); }

/// Paints one expression. Every expression has the same vertices, so two of them make a blend shape.
class FacePainter {
public:
  FacePainter(const Look& look, const Field& surface, FaceView view, FaceShape expression)
      : _layout(LayoutOf(look.who)),
        _surface(surface),
        _view(view),
        _expression(expression),
        _browColor(Darker(look.HairColor(), 0.25f)),
        _segments(look.closeUp ? 36 : 20) {
    if (InProfile()) {
      _profileEye = Vec2(EdgeAt(_layout.eye.y) - kProfileEyeSetBack, _layout.eye.y);
      _profileMouthEdge = EdgeAt(_layout.mouthY) - 0.012f;
    }
  }

  MeshData Paint() {
    if (InProfile()) {
      // A profile's patches face the camera, x toward the face's edge as the camera sees it and y up.
      const float side = Side();
      Blush(side);
      Eyeball(side);
      Lashes(side);
      Brow(side);
      Mouth();
      return std::move(_mesh);
    }
    for (const float side : {-1.0f, 1.0f}) {
      Blush(side);
      Eyeball(side);
      Lashes(side);
      Brow(side);
    }
    Mouth();
    return std::move(_mesh);
  }

private:
  bool InProfile() const { return _view != FaceView::Front; }

  /// 1 for a profile seen from the person's right, -1 from the left.
  float Side() const { return YawOf(_view) > 0 ? 1 : -1; }

  Projector Projection() const {
    return {.frame = Trs(kZero, Euler(0, YawOf(_view) + 180, 0)), .lift = kLift};
  }

  float Amount(FaceShape shape) const { return _expression == shape ? 1 : 0; }

  /// How far toward the face's edge, along a profile patch's x, the skin reaches at a height.
  float EdgeAt(float y) const {
    const Projector projector = Projection();
    const Vec3 direction(projector.frame[2]);
    float inside = 0, outside = 2;
    for (int step = 0; step < 14; ++step) {
      const float x = (inside + outside) / 2;
      const Vec3 from = TransformPoint(projector.frame, {x * Side(), y, -3});
      (_surface.Trace(from, direction) ? inside : outside) = x;
    }
    return inside;
  }

  /// Toward the outer corner of an eye, along the patch's x.
  float Outward(float side) const { return InProfile() ? -1 : side; }

  void Patch(int columns, int rows, const std::function<PatchPoint(float, float)>& pointAt) {
    if (!InProfile()) {
      const Projector fromTheFront{.frame = Trs(kZero, Euler(0, 180, 0)), .lift = kLift};
      _mesh.Append(ProjectPatch(_surface, columns, rows, pointAt, fromTheFront));
      return;
    }
    // Cast from the camera's side onto the cheek; the frame's x runs toward the face's edge on the right and
    // away from it on the left.
    const float side = Side();
    _mesh.Append(ProjectPatch(
        _surface, columns, rows,
        [&](float u, float v) {
          PatchPoint point = pointAt(u, v);
          point.position.x *= side;
          return point;
        },
        Projection()));
  }

  /// A line along a curve of {x, y, half width}.
  void Stroke(int segments, Color color, const std::function<Vec3(float)>& curve) {
    Patch(segments, 1, [&](float u, float v) {
      const float t = TowardEnds(u);
      const Vec3 point = curve(t);
      const Vec2 along =
          glm::normalize(Vec2(curve(std::min(t + 0.01f, 1.0f)) - curve(std::max(t - 0.01f, 0.0f))));
      return PatchPoint{Vec2(point) + Vec2(-along.y, along.x) * point.z * (v * 2 - 1), color};
    });
  }

  void Blush(float side) {
    const Vec2 center(InProfile() ? _profileEye.x - 0.06f : side * _layout.cheek.x,
                      _layout.cheek.y + 0.02f * Amount(kFaceSmile));
    Patch(14, 4, [&](float u, float v) {
      const Vec2 offset = Vec2(std::cos(u * 2 * kPi), std::sin(u * 2 * kPi)) * v * _layout.eyeRadii.x;
      return PatchPoint{center + offset * Vec2(1.2f, 0.88f),
                        kBlush.WithAlpha(_layout.blush * (1 - glm::smoothstep(0.0f, 1.0f, v)))};
    });
  }

  /// From a point of the unit disc to the face. A blink folds the whole disc onto the closed lid's curve.
  Vec2 OnEye(float side, Vec2 point) const {
    point /= std::max(glm::length(point), 1.0f);
    if (_expression == kFaceBlink) point.y = -0.1f - 0.42f * (1 - point.x * point.x);
    if (InProfile()) return _profileEye + point * _layout.eyeRadii * Vec2(kProfileEyeNarrowing, 1);
    return Vec2(side * _layout.eye.x, _layout.eye.y) + point * _layout.eyeRadii;
  }

  void EyeDisc(float side, Vec2 center, Vec2 radii, Color top, Color bottom, int rings) {
    Patch(rings > 1 ? _segments : _segments * 2 / 3, rings, [&](float u, float v) {
      const Vec2 direction = Vec2(std::cos(u * 2 * kPi), std::sin(u * 2 * kPi)) * v;
      return PatchPoint{OnEye(side, center + direction * radii / _layout.eyeRadii),
                        Lerp(bottom, top, glm::smoothstep(-1.0f, 0.6f, direction.y))};
    });
  }

  void Eyeball(float side) {
    EyeDisc(side, {0, 0}, _layout.eyeRadii, Hex(0xE4E2F0), kWhite, 2);

    // In profile the eye looks ahead, so the iris sits forward; a gaze toward the viewer brings it back.
    const Vec2 gaze(-0.24f * Amount(kFaceGazeRight) * (InProfile() ? side : 1), 0.14f * Amount(kFaceGazeUp));
    const Vec2 iris = Vec2(InProfile() ? 0.3f : -side * 0.1f, 0.03f) + gaze;
    const float glint = InProfile() ? -1 : 1;  // the bright one toward the face's edge
    const float size = _layout.irisSize;
    const auto layer = [&](Vec2 offset, Vec2 radii, Color top, Color bottom, int rings) {
      EyeDisc(side, iris + offset * size / _layout.eyeRadii, radii * size, top, bottom, rings);
    };
    layer({0, 0}, {0.165f, 0.195f}, Darker(_layout.irisTop, 0.3f), _layout.irisTop, 2);
    layer({0, 0}, {0.145f, 0.175f}, _layout.irisTop, _layout.irisBottom, 2);
    layer({0, 0.012f}, {0.092f, 0.11f}, kPupil, kPupil, 2);
    layer({-0.058f * glint, 0.08f}, {0.055f, 0.058f}, kWhite, kWhite, 1);
    layer({0.066f * glint, -0.075f}, {0.025f, 0.025f}, kWhite.WithAlpha(0.85f), kWhite.WithAlpha(0.85f), 1);
  }

  void Lashes(float side) {
    const float outward = Outward(side);
    const auto lid = [&](float angle) {
      return OnEye(side, {outward * std::cos(angle), std::sin(angle) * 0.96f});
    };
    Stroke(_segments, kLash, [&](float t) {
      const float open = _layout.lidWidth * Swell(std::pow(t, 1.5f), 0.6f);
      const float closed = 0.028f * Swell(t, 0.4f);
      return Vec3(lid(kPi * (1 - t)), glm::mix(open, closed, Amount(kFaceBlink)));
    });
    for (const float angle : _layout.lashAngles) {
      Stroke(5, kLash, [&](float t) {
        const Vec2 open(outward * 0.1f * t, 0.05f * t * t + angle * 0.04f * t);
        const Vec2 closed(outward * (0.11f - angle * 0.06f) * t, -angle * 0.09f * t);
        return Vec3(lid(angle) + glm::mix(open, closed, Amount(kFaceBlink)), 0.024f * (1 - t));
      });
    }
  }

  void Brow(float side) {
    const float upset = Amount(kFaceUpset);
    const float lift =
        0.06f * Amount(kFaceSurprise) + 0.012f * Amount(kFaceSmile) - 0.02f * Amount(kFaceBlink);
    Stroke(_segments, _browColor, [&](float t) {
      const float arch = _layout.browArch * std::sin(kPi * t) * (1 - 1.4f * upset) - 0.03f * t;
      const float worry = upset * (0.09f - 0.11f * t);
      const float x = InProfile() ? _profileEye.x + glm::mix(0.1f, -0.13f, t)
                                  : side * (_layout.eye.x + glm::mix(-0.16f, 0.17f, t));
      return Vec3(x, _layout.browY + arch + worry + lift,
                  _layout.browWidth * Swell(std::pow(t, 0.75f), 0.45f));
    });
  }

  MouthForm FormOfMouth() const {
    if (_expression == kFaceSmile) return kSmilingMouth;
    if (_expression == kFaceUpset) return kUpsetMouth;
    return _expression == kFaceSurprise ? kSurprisedMouth : kRestingMouth;
  }

  void Mouth() {
    const MouthForm form = FormOfMouth();
    const float smile = Amount(kFaceSmile);
    const auto middle = [&](float x) { return form.y + form.corners * x * x; };
    const auto top = [&](float x) { return middle(x) + form.upperLip * Dome(x, 0.5f); };
    const auto bottom = [&](float x) { return middle(x) - form.gap * Dome(x, 0.5f + 0.12f * smile); };
    // `span` gives the {x, top, bottom} of the band at -1..1 across it. In profile only the near half shows,
    // from the middle at the face's edge back to the corner.
    const auto band = [&](Color color, const std::function<Vec3(float)>& span) {
      Patch(_segments, 2, [&](float u, float v) {
        if (InProfile()) {
          const Vec3 at = span(TowardEnds(u));
          const float back = at.x * form.halfWidth * kProfileMouthLength * _layout.mouthSize;
          return PatchPoint{
              Vec2(_profileMouthEdge - back, _layout.mouthY + glm::mix(at.y, at.z, v) * _layout.mouthSize),
              color};
        }
        const Vec3 at = span(TowardEnds(u) * 2 - 1);
        const Vec2 point(at.x * form.halfWidth, glm::mix(at.y, at.z, v));
        return PatchPoint{Vec2(0, _layout.mouthY) + point * _layout.mouthSize, color};
      });
    };

    if (const float lip = _layout.lipWidth; lip > 0) {
      band(Hex(0xF2566E), [&](float x) {
        const float bow = 1 - 0.4f * std::exp(-x * x * 40);
        return Vec3(x * (1 + 0.016f / form.halfWidth), top(x) + lip * bow * Dome(x, 0.8f),
                    bottom(x) - lip * 1.3f * Dome(x, 0.8f));
      });
    }
    band(Hex(0x8A2435), [&](float x) { return Vec3(x, top(x), bottom(x)); });
    band(Hex(0xFF7C8A), [&](float across) {
      const float x = across * 0.66f;
      const float base = bottom(x) + 0.008f;
      return Vec3(x, base + (0.085f * smile + 0.05f * Amount(kFaceSurprise)) * Dome(across, 0.8f), base);
    });
    band(kWhite, [&](float across) {
      const float x = across * 0.78f;
      const float gum = top(x) - 0.004f;
      return Vec3(x, gum, gum - 0.046f * smile * Dome(across * across * across, 0.5f));
    });
  }

  FaceLayout _layout;
  const Field& _surface;
  FaceView _view;
  FaceShape _expression;
  Color _browColor;
  int _segments;
  Vec2 _profileEye{0};  // the near eye's centre, as x forward and y up
  float _profileMouthEdge = 0;
  MeshData _mesh;
};

}  // namespace

float YawOf(FaceView view) {
  constexpr float kYaws[] = {0, 60, 90, -60, -90};
  return kYaws[static_cast<int>(view)];
}

std::vector<std::string> FaceShapeNames() {
  return {"Upset", "Blink", "Surprise", "Smile", "GazeRight", "GazeUp"};
}

MeshData FaceMesh(const Look& look, FaceView view) {
  const Field surface(FaceSurface(look.who));
  MeshData face = FacePainter(look, surface, view, kFaceShapeCount).Paint();
  for (std::string& name : FaceShapeNames()) {
    const MeshData changed =
        FacePainter(look, surface, view, static_cast<FaceShape>(face.blendShapes.size())).Paint();
    BlendShape shape{.name = std::move(name)};
    for (size_t i = 0; i < face.vertices.size(); ++i) {
      shape.positions.push_back(changed.vertices[i].position - face.vertices[i].position);
    }
    face.blendShapes.push_back(std::move(shape));
  }
  return face;
}

}  // namespace Hometide::Art
