/*
 * Builds the stroking comb and the mesh hair that it untangles. AddComb puts the model, glitter
 * and hand on one looping stroke object, so a single clip moves them together. TangledHairMesh
 * names the blend shapes and leaves TangledHair to be run later. That makes each lock groomed,
 * makes it again through Tangled where the level wants tangles, and stores the difference in the
 * shape of the lock's sector.
 */
#include "minigames/hair/combing/props.h"

#include "art/art.h"
#include "art/effects.h"
#include "engine/core/random.h"
#include "hair/strands/strand.h"
#include "minigames/hair/common/mesh_hair.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/tool_hand.h"
#include "minigames/hair/common/tool_walker.h"

namespace Hometide::HairCombingGame {
namespace {

using namespace Art;
using namespace Hair;

constexpr float kStrokeSeconds = 0.5f;
/// Metres above the floor: a stroke ends above her hands and lap, so the comb never crosses her arms.
constexpr float kLowestStroke = 0.74f;
constexpr float kReturnSeconds = 0.25f;

/// With its teeth down and its handle along +x.
Model Comb(Color color) {
  // Nine teeth 0.019 apart run from -0.075 to 0.077, short of the handle at 0.09. A tenth would
  // stand at 0.096, inside it.
  constexpr int kTeeth = 9;
  Model comb(Capsule({-0.075f, 0.03f, 0}, {0.09f, 0.03f, 0}, 0.016f, color)
                 .Add(Cone({0.09f, 0.03f, 0}, {0.2f, 0.026f, 0}, 0.014f, 0.022f, color), 0.015f));
  const Model tooth = Model(Cone({0, 0.025f, 0}, {0, -0.04f, 0}, 0.0075f, 0.005f, color)).WithDetail(0.4f);
  for (int i = 0; i < kTeeth; ++i) comb.Add(tooth, {-0.075f + i * 0.019f, 0, 0});
  return comb.Add(Extrude({0.2f, 0.026f, 0}, HeartOutline(0.03f), 0.05f, kWhite, 0.004f));
}

// The first and last keys match, so the loop closes without a jump. After 0.5 s downward the comb
// swings through z = -0.07 on its way up, clear of the hair. The event comes at 0.15 s of each
// 0.75 s round.
Clip StrokeClip(float top, float bottom) {
  const Vec3 start(0, top, 0.07f);
  const float seconds = kStrokeSeconds + kReturnSeconds;
  const Vec3 tilt(-35, 0, 0);
  return Clip("CombAnim", seconds, Wrap::Loop)
      .Position("", {{0, start},
                     {kStrokeSeconds * 0.35f, {0, top - 0.15f, 0.025f}},
                     {kStrokeSeconds, {0, bottom, 0.045f}},
                     {kStrokeSeconds + kReturnSeconds / 2, {0, (top + bottom) / 2, -0.07f}},
                     {seconds, start}})
      .Rotation("", {{0, kZero}, {kStrokeSeconds / 2, tilt}, {kStrokeSeconds, tilt}, {seconds, kZero}})
      .Event(kStrokeSeconds * 0.3f, "Combing");
}

/// Waves a lock to and fro in one long, soft swing and lifts it off the head, more toward its tip. Locks side
/// by side swing together, as tangled hair gathers into clumps, and each clump its own way.
std::vector<Vec3> Tangled(std::vector<Vec3> points, float amount, RandomStream& random) {
  const Vec3 outward = Normalized(WithY(points.back(), 0));
  const Vec3 across = Cross(kUp, outward);
  // Used below only in whole multiples inside sines and cosines, so the waves join where the angle
  // jumps by a full circle. Locks 5 degrees apart differ by 15 degrees of phase before the random
  // part.
  const float around = Tressora::ScalpAngle(points.back()) * kDegToRad;
  const float phase = 3 * around + random.Range(-0.5f, 0.5f);
  const float turns = 7.0f + 1.5f * std::sin(2 * around) + random.Range(-0.5f, 0.5f);
  const Vec3 stray = outward * random.Range(0.15f, 0.4f) + across * (0.3f * std::sin(5 * around)) +
                     kUp * random.Range(0.0f, 0.15f);
  for (size_t i = 0; i < points.size(); ++i) {
    // From 0 at the root to 1 at the tip, so a lock needs at least two points. Both terms below
    // vanish at 0, which keeps the root on the scalp.
    const float rate = static_cast<float>(i) / (points.size() - 1);
    const float turn = phase + turns * rate;
    const Vec3 kink = across * std::sin(turn) * 0.17f + (outward + kUp / 3.0f) * (1 + std::cos(turn)) * 0.09f;
    points[i] += (kink * SmoothStep(0, 0.3f, rate) + stray * rate * rate) * amount;
  }
  return points;
}

MeshData TangledHair(const LevelData& level, const std::vector<std::string>& shapeNames) {
  const int sectors = static_cast<int>(shapeNames.size());
  RandomStream random;
  MeshData hair;
  for (const std::string& name : shapeNames) hair.blendShapes.push_back({name, {}, {}});
  for (const Lock& lock : MeshLocksOf(level.haircut)) {
    MeshData groomed = LockMesh(lock.points);
    const float angle = Tressora::ScalpAngle(lock.points.back());
    const Vec2 arc = level.Arc();
    // Rises with the scalp angle whichever way the comb runs, and so picks the sector. On an arc
    // from 255 to 95, a lock at 175 has (175 - 95) / 160 = 0.5, which is sector 6 of 12; a share
    // of 1 is capped to sector 11.
    const float share = InverseLerp(arc.y, arc.x, angle);
    const float fromStart = level.startFromOppositeSide ? share : 1 - share;
    if (lock.zone != Tressora::Root::C && level.TangledAt(fromStart)) {
      const MeshData tangled = LockMesh(Tangled(lock.points, level.hairShuffleAmount, random));
      BlendShape& shape = groomed.blendShapes.emplace_back();
      shape.name = shapeNames[std::min(static_cast<int>(share * sectors), sectors - 1)];
      // Both meshes come from equally many points, so vertex i is the same corner in each.
      for (size_t i = 0; i < groomed.vertices.size(); ++i) {
        shape.positions.push_back(tangled.vertices[i].position - groomed.vertices[i].position);
        shape.normals.push_back(tangled.vertices[i].normal - groomed.vertices[i].normal);
      }
    }
    hair.Append(groomed);
  }
  return hair;
}

}  // namespace

ClipPlayer& AddComb(Object& parent, const LevelData& level, float height, float side) {
  const float top = kHeadY + 0.14f - height;
  Object& stroke = parent.AddChild("Stroke", {0, top, 0});
  // A side of -1 mirrors the model alone; the glitter and grip are its siblings, so they multiply
  // by the side themselves.
  Place(stroke, "Comb Model", Comb(level.combColor)).SetLocalScale({side, 1, 1});
  AddEffect(stroke, Effect::Glitter, {0.06f * side, 0, 0}, 0.25f);
  // Her mother holds it by the handle, which trails the teeth, so her arm stays behind the comb.
  ToolHand::AddTo(stroke, {.grip = {0.15f * side, 0.03f, 0},
                           .along = {-side, 0, 0},
                           .side = side > 0 ? Side::Right : Side::Left});
  const float bottom = std::max(kHeadY - level.haircut.drop + 0.08f, kLowestStroke) - height;
  return stroke.Add<ClipPlayer>().AddClip(StrokeClip(top, bottom));
}

MeshRef TangledHairMesh(const LevelData& level, int sectors) {
  std::vector<std::string> names;
  for (int sector = 0; sector < sectors; ++sector) names.push_back(fmt::format("Tangle {}", sector));
  // Captures copies, since the builder may run after the caller's level is gone. The copied
  // tangles still only view their text, which must outlive the mesh.
  return Mesh::CreateLazy([=] { return TangledHair(level, names); }, names);
}

}  // namespace Hometide::HairCombingGame
