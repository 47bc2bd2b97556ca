#include "art/family/body_mesh.h"

#include "art/family/skinning.h"
#include "art/family/tailor.h"
#include "art/modelling/mesher.h"
#include "art/palette.h"

namespace Hometide::Art {
namespace {

/// Bakes the tailor's shapes and ties them to the bones.
class BodyBaker {
public:
  explicit BodyBaker(const Look& look)
      : _tailor(look), _body(PhysiqueOf(look.who)), _fineness(look.closeUp ? 2 : 1) {}

  MeshData Bake(BodyPart part) {
    const Shape head = Sphere(kUp * _body.headY, _body.headSize * 0.95f, kSkin);
    const Shape top = _tailor.Top();
    switch (part) {
      case BodyPart::Skin:
        _mesh.Append(
            Skinned(Baked(_tailor.Neck(), 0, {head}), [](Vec3) { return ChainWeights(0, Bone::Chest); }));
        AddArms(Baked(_tailor.Arm(), 0, {_tailor.Sleeve()}, _body.armRadius * 0.8f));
        AddLegs(Baked(_tailor.Leg(), 360, {_tailor.Skirt(), _tailor.TrouserLeg()}, _body.thighRadius * 0.7f));
        break;
      case BodyPart::Top:
        AddToTrunk(Baked(top, 700, {head}, _body.chestWidth * 0.55f));
        AddArms(Baked(_tailor.Sleeve(), 420, {}, _body.armRadius));
        break;
      case BodyPart::Trimmings:
        for (const Shape& trimming : _tailor.Trimmings()) AddToTrunk(Baked(trimming, 600, {head}));
        break;
      case BodyPart::Bottom:
        AddSkirt(Baked(_tailor.Skirt(), 1000, {}, _body.hipWidth * 0.6f));
        AddToTrunk(Baked(_tailor.Seat(), 400));
        AddLegs(Baked(_tailor.TrouserLeg(), 450, {}, _body.thighRadius * 0.8f));
        break;
      case BodyPart::Shoes:
        AddPair(Baked(_tailor.Shoe(), 420),
                [](Side side, Vec3) { return ChainWeights(0, LegOf(side).foot); });
        break;
    }
    return std::move(_mesh);
  }

private:
  /// `triangles` counts only for combined shapes; `longestEdge` is for those that bend.
  MeshData Baked(const Shape& shape, int triangles, std::vector<Shape> neighbours = {},
                 float longestEdge = kAuto) const {
    if (shape.Empty()) return {};
    std::erase_if(neighbours, [](const Shape& neighbour) { return neighbour.Empty(); });
    return BakeShapeCached(shape, neighbours,
                           {.cell = _body.armRadius * 0.11f,
                            .triangles = triangles * _fineness,
                            .occlusionRadius = _body.armRadius,
                            .longestEdge = longestEdge,
                            .subjectSize = _body.armRadius * 14 / _fineness});
  }

  void AddToTrunk(MeshData mesh) {
    _mesh.Append(Skinned(std::move(mesh), [&](Vec3 point) {
      return ChainWeights(
          point.y, Bone::Hips,
          {{Bone::Spine, _body.waistY, Lerp(_body.waistY, _body.chestY, 0.7f)},
           {Bone::Chest, Lerp(_body.waistY, _body.chestY, 0.5f), _body.shoulderY - _body.armRadius}});
    }));
  }

  void AddPair(const MeshData& right, const std::function<BoneWeights(Side, Vec3)>& weigh) {
    for (const Side side : {Side::Left, Side::Right}) {
      _mesh.Append(Skinned(right, [&](Vec3 point) { return weigh(side, point); }),
                   Trs(kZero, kNoRotation, {SignOf(side), 1, 1}));
    }
  }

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
      return AcrossJoint(point.y, _body.kneeY, _body.thighRadius, leg.thigh, leg.knee, leg.shin);
    });
  }

  /// Below the hips a skirt goes with the nearer thigh, and its front does so sooner, to lie on the lap.
  void AddSkirt(MeshData mesh) {
    _mesh.Append(Skinned(std::move(mesh), [&](Vec3 point) {
      const float depth = _body.hipY - point.y + point.z * 0.35f;
      const float carried = SmoothStep(-_body.thighRadius * 0.6f, _body.thighRadius * 2, depth);
      const float right = SmoothStep(-_body.hipX * 1.3f, _body.hipX * 1.3f, point.x);
      return BoneWeights{{static_cast<uint8_t>(Bone::Hips), static_cast<uint8_t>(Bone::LeftThigh),
                          static_cast<uint8_t>(Bone::RightThigh)},
                         {1 - carried, carried * (1 - right), carried * right}};
    }));
  }

  Tailor _tailor;
  const Physique& _body;
  int _fineness;
  MeshData _mesh;
};

}  // namespace

MeshData BodyMesh(const Look& look, BodyPart part) { return BodyBaker(look).Bake(part); }

}  // namespace Hometide::Art
