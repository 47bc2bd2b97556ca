/*
 * Builds hand and forearm meshes by modelling a right hand in the `Modelled` form, baking it to
 * triangles and weighting the vertices to the palm, forearm and finger bones. The same form shapes
 * the fingers, places the nails and decides the weights, so these must keep to one form. The
 * mirroring for a left hand comes last, as the earlier steps count on right-hand coordinates.
 */
#include "art/family/hand_mesh.h"

#include "art/family/outfits.h"
#include "art/family/skinning.h"
#include "art/modelling/mesher.h"
#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr float kWristRadius = 0.205f;
constexpr float kCuffY = 1.15f;
constexpr float kArmLength = 5;

float FingerRadius(int finger, int joint) {
  return finger == 0 ? Lerp(0.125f, 0.078f, joint / 2.0f) : Lerp(0.079f, 0.069f, joint / 3.0f);
}

Shape HandShape() {
  const HandForm form = HandForm::Modelled();
  Shape hand = Box({0, -0.36f, 0}, {0.23f, 0.44f, 0.5f}, kSkin, 0.11f);
  hand.Add(Sphere(kZero, kWristRadius, kSkin), 0.16f);
  // The fingers blend with one another by just 0.004, so that neighbours do not web together, and
  // then as one shape into the palm by 0.04. The thumb joins the palm directly, with a wider
  // blend.
  Shape fingers;
  for (int finger = 0; finger < kFingerCount; ++finger) {
    std::vector<Vec4> knots;
    for (int joint = 0; joint <= kFingerSegments; ++joint) {
      knots.emplace_back(form.Joint(finger, joint), FingerRadius(finger, joint));
    }
    (finger == 0 ? hand : fingers).Add(TaperedTube(knots, kSkin), finger == 0 ? 0.07f : 0.004f);
  }
  return hand.Add(fingers, 0.04f);
}

void PaintNails(Shape& hand, Color color) {
  const HandForm form = HandForm::Modelled();
  for (int finger = 0; finger < kFingerCount; ++finger) {
    const Vec3 along = form.directions[finger].back();
    // The palm faces -x, so +x is toward the back of a finger. Taking out the part along the
    // finger leaves the way from the tip's centre to its nail.
    const Vec3 back = Normalized(ProjectOnPlane(finger == 0 ? Vec3(0.3f, 0.7f, 0.7f) : kRight, along));
    const Vec3 center = form.Joint(finger, kFingerSegments) + back * FingerRadius(finger, kFingerSegments);
    hand.Paint(Capsule(center - along * 0.02f, center + along * 0.005f, 0.045f, color));
  }
}

/// A point goes with the nearest finger by how far along it lies, and with the palm short of the knuckle.
BoneWeights Weigh(const HandForm& form, Vec3 point) {
  if (point.y > -0.1f) return ChainWeights(point.y, kPalmBone, {{kForearmBone, -0.1f, 0.22f}});

  struct {
    int finger = 0;
    float gap = kInfinity;
    float along = 0;  // in segments from the root
  } nearest;

  for (int finger = 0; finger < kFingerCount; ++finger) {
    for (int segment = 0; segment < kFingerSegments; ++segment) {
      const Vec3 start = form.Joint(finger, segment);
      const Vec3 span = form.Joint(finger, segment + 1) - start;
      const float along = Dot(point - start, span) / Dot(span, span);
      const float gap = Distance(point, start + span * Clamp01(along)) - FingerRadius(finger, segment);
      // The gap is to the clamped segment, but `along` may stay negative: a quarter segment short
      // of a root gives -0.25, which falls in the blend from palm to finger below.
      if (gap < nearest.gap) nearest = {finger, gap, segment + std::min(along, 1.0f)};
    }
  }
  const int finger = nearest.finger;
  const bool thumb = finger == 0;
  // Keeps the palm beside the thumb from following it. Past a gap of 0.02 `along` shrinks, and by
  // 0.09 it is 0, which is all palm. At 1.2 along with a gap of 0.055 the factor is 0.5, leaving
  // 0.6.
  const float along = thumb ? nearest.along * SmoothStep(0.09f, 0.02f, nearest.gap) : nearest.along;
  return ChainWeights(along, kPalmBone,
                      {{FingerBone(finger, 0), thumb ? 0.1f : -0.35f, thumb ? 0.9f : 0.35f},
                       {FingerBone(finger, 1), 0.7f, 1.35f},
                       {FingerBone(finger, 2), 1.65f, 2.4f}});
}

MeshData SkinnedHand(const Shape& shape, const Detail& detail) {
  const HandForm form = HandForm::Modelled();
  return Skinned(BakeShapeCached(shape, {}, detail), [&](Vec3 point) { return Weigh(form, point); });
}

/// What, added before the bones act, turns `Hold` into `Press`.
BlendShape PressShape(const MeshData& mesh) {
  const HandForm modelled = HandForm::Modelled();
  const HandForm hold = HandForm::Of(HandPose::Hold);
  const HandForm press = HandForm::Of(HandPose::Press);
  BlendShape shape{
      .name = kPressShape, .positions = std::vector<Vec3>(mesh.vertices.size(), kZero), .normals = {}};
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    for (int segment = 0; segment < kFingerSegments; ++segment) {
      // Slot 0 holds the root of the chain from `Weigh` and slots 1 to 3 a finger's segments, so
      // vertices of the other fingers keep a zero offset.
      if (mesh.skin[i].bones[segment + 1] != FingerBone(0, segment)) continue;
      const Vec3 local = mesh.vertices[i].position - modelled.Joint(0, segment);
      const auto posed = [&](const HandForm& form) {
        return form.Joint(0, segment) + form.Turn(0, segment) * local;
      };
      // The bones will turn this offset along with the vertex, so it is first turned back by the
      // `Hold` turn.
      shape.positions[i] +=
          Inverse(hold.Turn(0, segment)) * (posed(press) - posed(hold)) * mesh.skin[i].weights[segment + 1];
    }
  }
  return shape;
}

MeshData OnSide(MeshData right, Side side) {
  return right.Transform(Trs(kZero, kNoRotation, {SignOf(side), 1, 1}));
}

}  // namespace

MeshData HandMesh(Side side) {
  MeshData hand = SkinnedHand(HandShape(), {.cell = 0.022f, .triangles = 720, .occlusionRadius = 0.06f});
  return OnSide(std::move(hand), side);
}

MeshData ForearmMesh(const Look& look, Side side) {
  const Outfit& outfit = OutfitOf(look);
  Shape skin = HandShape().Add(Cone(kUp * 0.12f, kUp * (kCuffY + 0.1f), kWristRadius, 0.29f, kSkin), 0.04f);
  PaintNails(skin, look.who == Who::Mother ? kPink : Hex(0xFFE3D6));
  MeshData arm = SkinnedHand(skin, {.cell = 0.014f, .triangles = 4200, .occlusionRadius = 0.06f});
  for (const Shape& cloth : {Cylinder(kUp * kCuffY, 0.345f, 0.24f, outfit.trim, 0.09f),
                             Cone(kUp * (kCuffY + 0.3f), kUp * kArmLength, 0.36f, 0.48f, outfit.top)}) {
    arm.Append(Skinned(BakeShape(cloth, {}, {.occlusionRadius = 0, .subjectSize = 2}),
                       [](Vec3) { return ChainWeights(0, kForearmBone); }));
  }
  // Comes after the sleeve is appended, as the shape needs an offset for each vertex, and before
  // the mirroring, as `HandForm` describes a right hand.
  arm.blendShapes.push_back(PressShape(arm));
  return OnSide(std::move(arm), side);
}

}  // namespace Hometide::Art
