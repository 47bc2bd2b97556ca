/*
 * Turns a person's look into one skinned mesh per body part. `BodyBaker` gets shapes from the
 * `Tailor`, bakes them into triangles and appends each piece to `_mesh`, with bone weights worked
 * out from where its vertices lie at rest. Arms, legs, sleeves, trouser legs and shoes are made
 * once, for the right side, and `AddPair` mirrors them. `Bake` moves `_mesh` out as its result, so
 * a baker serves for a single call.
 */
#include "art/family/body_mesh.h"

#include "art/family/head_shape.h"
#include "art/family/skinning.h"
#include "art/family/tailor.h"
#include "art/modelling/mesher.h"
#include "art/modelling/patch.h"

namespace Hometide::Art {
namespace {

constexpr int kLimbSides = 12;

/// Bakes the tailor's shapes and ties them to the bones.
class BodyBaker {
public:
  explicit BodyBaker(const Look& look)
      : _who(look.who),
        _outfit(OutfitOf(look)),
        _tailor(look),
        _body(PhysiqueOf(look.who)),
        _fineness(look.closeUp ? 2 : 1) {}

  MeshData Bake(BodyPart part) {
    // The head goes into none of these meshes; it is only a neighbour in the baking of the top and
    // the trimmings.
    const Shape head =
        FaceSurface(_who).Transformed(Trs(kUp * _body.headY, kNoRotation, Vec3(_body.headSize)));
    const Shape top = _tailor.Top();
    switch (part) {
      case BodyPart::Skin:
        // In a close-up the neck and arms get 24 sides, while the legs below stay at 12.
        AddToTrunk(LimbMesh(0, _tailor.Neck(), kLimbSides * _fineness));
        AddArms(LimbMesh(_body.shoulderX, _tailor.Arm(), kLimbSides * _fineness));
        AddLegs(LimbMesh(_body.hipX, _tailor.Leg(), kLimbSides));
        break;
      case BodyPart::Top:
        AddToTrunk(Baked(top, 600, {head}, _body.chestWidth * 0.7f));
        AddToTrunk(Dots(top, _body.waistY + 0.01f, _body.shoulderY - 0.02f));
        AddArms(Baked(_tailor.Sleeve(), 340, {}, _body.armRadius * 1.4f));
        break;
      case BodyPart::Trimmings:
        for (const Shape& trimming : _tailor.Trimmings()) AddToTrunk(Baked(trimming, 600, {head}));
        break;
      case BodyPart::Bottom:
        AddSkirt();
        AddLegs(Baked(_tailor.TrouserLeg(), 560, {}, _body.thighRadius * 1.25f));
        break;
      case BodyPart::Shoes:
        AddPair(Baked(_tailor.Shoe(), 300),
                [](Side side, Vec3) { return ChainWeights(0, LegOf(side).foot); });
        break;
    }
    return std::move(_mesh);
  }

private:
  /// `triangles` counts only for combined shapes; `longestEdge` is for those that bend.
  MeshData Baked(const Shape& shape, int triangles, const std::vector<Shape>& neighbours = {},
                 float longestEdge = kAuto) const {
    // Lets `Bake` ask for every garment without checking whether the outfit has it.
    if (shape.Empty()) return {};

    // Lengths follow the arm's radius, so the detail scales with the build of the person.
    return BakeShapeCached(shape, neighbours,
                           {.cell = _body.armRadius * 0.11f,
                            .triangles = triangles * _fineness,
                            .occlusionRadius = _body.armRadius,
                            .longestEdge = longestEdge,
                            .subjectSize = _body.armRadius * 22 / _fineness});
  }

  /// Polka dots lie on the garment as patches, which stay round however coarse its mesh is.
  MeshData Dots(const Shape& garment, float fromY, float toY) const {
    if (_outfit.motif != Motif::Dots) return {};
    const Field surface(garment);
    const float spacing = _body.chestWidth * 0.46f;
    const auto disc = [&](float u, float v) {
      return PatchPoint{Vec2(std::sin(u * 2 * kPi), std::cos(u * 2 * kPi)) * v * spacing * 0.22f,
                        _outfit.trim};
    };
    MeshData dots;
    for (int row = 0; fromY + (row + 0.55f) * spacing < toY; ++row) {
      for (int dot = 0; dot < 8; ++dot) {
        // Eight dots stand 45 degrees apart, and each row is turned by a further 22.5, which puts
        // its dots between those of the row below.
        const Mat4 frame = Trs(kUp * (fromY + (row + 0.55f) * spacing), Euler(0, (dot + row * 0.5f) * 45, 0));
        dots.Append(ProjectPatch(surface, 10, 1, disc, {.frame = frame, .lift = 0.003f}));
      }
    }
    return dots;
  }

  void AddToTrunk(MeshData mesh) {
    _mesh.Append(Skinned(std::move(mesh), [&](Vec3 point) {
      // The two ranges overlap from 0.5 to 0.7 of the way between waist and chest, so the bend is
      // shared out smoothly instead of creasing at one height.
      return ChainWeights(
          point.y, Bone::Hips,
          {{Bone::Spine, _body.waistY, Lerp(_body.waistY, _body.chestY, 0.7f)},
           {Bone::Chest, Lerp(_body.waistY, _body.chestY, 0.5f), _body.shoulderY - _body.armRadius}});
    }));
  }

  void AddPair(const MeshData& right, const std::function<BoneWeights(Side, Vec3)>& weigh) {
    for (const Side side : {Side::Left, Side::Right}) {
      // The mirroring happens after the weighing, so `weigh` sees right-hand coordinates for both
      // sides and must take only the bones from `side`.
      _mesh.Append(Skinned(right, [&](Vec3 point) { return weigh(side, point); }),
                   Trs(kZero, kNoRotation, {SignOf(side), 1, 1}));
    }
  }

  // Heights fall along a limb, so both ranges run downward. With the joint at 1 and a reach of
  // 0.1, `joint` comes in from 1.1 to 0.98 and `below` from 1.02 to 0.9.
  static BoneWeights AcrossJoint(float y, float jointY, float reach, Bone above, Bone joint, Bone below) {
    return ChainWeights(
        y, above,
        {{joint, jointY + reach, jointY - reach * 0.2f}, {below, jointY + reach * 0.2f, jointY - reach}});
  }

  void AddArms(const MeshData& right) {
    AddPair(right, [&](Side side, Vec3 point) {
      const ArmBones arm = ArmOf(side);
      return AcrossJoint(point.y, _body.shoulderY - _body.upperArm, _body.armRadius * 1.2f, arm.upperArm,
                         arm.elbow, arm.forearm);
    });
  }

  void AddLegs(const MeshData& right) {
    AddPair(right, [&](Side side, Vec3 point) {
      const LegBones leg = LegOf(side);
      const float reach = _body.thighRadius;
      // Knee and hip are weighed apart. The seam between them stays smooth as long as both
      // formulas give the thigh full weight at this height, which needs a thigh long enough to
      // keep the two bends apart.
      if (point.y < _body.kneeY + reach)
        return AcrossJoint(point.y, _body.kneeY, reach, leg.thigh, leg.knee, leg.shin);
      // The fold of the hip slants down toward the crotch, and the seat stays behind.
      const float belowFold = _body.hipY - point.y + (point.x - _body.hipX + point.z) * 0.4f;
      return ChainWeights(belowFold, Bone::Hips, {{leg.thigh, -reach * 0.6f, reach * 0.7f}});
    });
  }

  /// A seated skirt loses its flare and closes round the thighs.
  BlendShape Draped(const MeshData& skirt) const {
    const Vec3 flared = skirt.CalculateBounds().Size() * 0.5f;
    // The wanted half width and half depth over the present ones give the scale; the height keeps
    // its factor of 1.
    const Vec3 squeeze((_body.hipX + _body.thighRadius * 1.9f) / flared.x, 1,
                       _body.thighRadius * 1.6f / flared.z);
    BlendShape shape{.name = kSeatedShape};
    for (const Vertex& vertex : skirt.vertices) {
      // Nothing moves from half a thigh's radius above the hip upward, and the squeeze is full
      // from 0.55 of the way down to the knee.
      const float amount = InverseLerp(_body.hipY + _body.thighRadius * 0.5f,
                                       Lerp(_body.hipY, _body.kneeY, 0.55f), vertex.position.y);
      shape.positions.push_back((vertex.position * squeeze - vertex.position) * amount);
    }
    return shape;
  }

  /// Below the hips a skirt goes with the nearer thigh, and its front does so sooner, to lie on the lap.
  void AddSkirt() {
    const Shape skirt = _tailor.Skirt();
    if (skirt.Empty()) return;
    MeshData mesh = Baked(skirt, 850, {}, _body.hipWidth * 0.7f);
    mesh.Append(Dots(skirt, skirt.Bounds().min.y + 0.03f, _body.waistY - 0.04f));
    // Comes after the dots are appended, because the shape needs an offset for each vertex, those
    // of the dots included.
    mesh.blendShapes.push_back(Draped(mesh));
    _mesh.Append(Skinned(std::move(mesh), [&](Vec3 point) {
      // A point 0.1 in front counts as 0.035 deeper, and one 0.1 behind as 0.075 shallower.
      const float depth = _body.hipY - point.y + point.z * (point.z > 0 ? 0.35f : 0.75f);
      const float carried = SmoothStep(-_body.thighRadius * 0.7f, _body.thighRadius * 1.4f, depth);
      const float right = SmoothStep(-_body.hipX * 1.6f, _body.hipX * 1.6f, point.x);
      // The weights add up to 1: with `carried` 0.8 and `right` 0.25 the hips get 0.2, the left
      // thigh 0.6 and the right thigh 0.2.
      return BoneWeights{{static_cast<uint8_t>(Bone::Hips), static_cast<uint8_t>(Bone::LeftThigh),
                          static_cast<uint8_t>(Bone::RightThigh)},
                         {1 - carried, carried * (1 - right), carried * right}};
    }));
  }

  Who _who;
  // Held by reference, like `_body`, so what `OutfitOf` and `PhysiqueOf` return has to outlive the
  // baker.
  const Outfit& _outfit;
  Tailor _tailor;
  const Physique& _body;
  int _fineness;
  MeshData _mesh;
};

}  // namespace

MeshData BodyMesh(const Look& look, BodyPart part) { return BodyBaker(look).Bake(part); }

}  // namespace Hometide::Art
