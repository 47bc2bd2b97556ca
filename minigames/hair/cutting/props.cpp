#include "minigames/hair/cutting/props.h"

#include "art/art.h"
#include "minigames/hair/common/tool_hand.h"

namespace Hometide::HairCuttingGame {
namespace {

using namespace Art;

constexpr Vec3 kScrew{0.055f, 0, 0};
constexpr float kSnipSeconds = 0.3f;
constexpr float kOpenAngle = 21;

/// About the screw: the blade on the side `side` of the cut, and its handle on the other.
Model ScissorsHalf(Color handle, float side) {
  Outline blade = {{0.025f, -0.006f}, {0.02f, 0.018f}, {-0.05f, 0.021f}, {-0.11f, 0.013f}, {-0.15f, -0.003f}};
  for (Vec2& point : blade) point.y *= side;
  const Vec3 ring(0.1f, -0.039f * side, 0);
  const Shape grip =
      Torus(ring, 0.029f, 0.011f, handle)
          .Turned({90, 0, 0})
          .Add(Capsule({0.022f, -0.002f * side, 0}, ring + Vec3(-0.026f, 0.016f * side, 0), 0.012f, handle),
               0.012f);
  return Model(grip).Add(Extrude({0, 0, 0.004f * side}, Rounded(blade, 0.005f), 0.007f, Hex(0xE8EEF8)),
                         Finishes::kMetal);
}

Clip SnipClip() {
  const auto swing = [](float open) {
    return Clip::VectorKeys{{0, {0, 0, open}}, {kSnipSeconds * 0.4f, kZero}, {kSnipSeconds, {0, 0, open}}};
  };
  return Clip("ScissorsAnim", kSnipSeconds, Wrap::Loop)
      .Rotation("Upper", swing(-kOpenAngle))
      .Rotation("Lower", swing(kOpenAngle))
      .Event(kSnipSeconds * 0.4f, "ScissorsClosed");
}

}  // namespace

ClipPlayer& AddScissors(Object& parent, Color handles, float side) {
  Object& scissors = parent.AddChild("Scissors Model");
  // Her mother's fist closes on the rings, behind the blades.
  // Her arm comes in nearly level, above the girl's hands and lap.
  Hair::ToolHand::AddTo(scissors, {.grip = {0.1f, 0, 0},
                                   .along = {-1, 0, 0},
                                   .outward = 1.2f,
                                   .down = 0.2f,
                                   .side = side > 0 ? Side::Right : Side::Left});
  Place(scissors, "Upper", ScissorsHalf(handles, 1), kScrew, {0, 0, -kOpenAngle});
  Place(scissors, "Lower", ScissorsHalf(handles, -1), kScrew, {0, 0, kOpenAngle});
  Place(scissors, "Screw", Model(Ellipsoid(kZero, {0.01f, 0.01f, 0.013f}, kGold)), kScrew);
  return scissors.Add<ClipPlayer>().AddClip(SnipClip());
}

}  // namespace Hometide::HairCuttingGame
