/*
 * Describes each pose as a function that takes t, from 0 to 1 over the clip, to a `Stance` of a
 * few readable angles. `ClipOf` looks the function up in `kPoses`, samples it at even steps and
 * translates the stances into rotation keys for the bones, mirrored for the two sides. Positions
 * are keyed for the hips and the chest alone; the height of the hips is worked out from the leg
 * angles, so that the feet meet the ground. A looping pose uses whole numbers of cycles, which
 * makes its last key equal its first.
 */
#include "art/family/poses.h"

namespace Hometide::Art {
namespace {

// Steps, not keys: there is one key more, at t = 1. The quickest movement, the four strokes of
// `WaveHello`, gets six steps per stroke.
constexpr int kKeysPerClip = 24;

// Angles are degrees, and mean the same on either side of the body.
struct ArmStance {
  float forward = 0;
  float out = 14;
  float bend = 14;
  float swivel = 0;  // turns the bent forearm outward
  float palmUp = 0;
  float bendOut = 0;  // bends the elbow sideways, for a raised arm
};

// The shin's bend folds it backward. `ClipOf` turns the foot against both angles, so the sole
// stays level until `toeDown` tips it.
struct LegStance {
  float forward = 0;
  float bend = 0;
  float out = 1.5f;
  float toeDown = 0;
};

struct Stance {
  float lift = 0;  // of the lower foot off the ground, in leg lengths
  // Turns about x, y and z, where a positive x leans forward. They are not mirrored, and the
  // spine's are split between two bones.
  Vec3 hips{0}, spine{0}, head{0};
  float breath = 0;  // -1..1
  ArmStance leftArm, rightArm;
  LegStance leftLeg, rightLeg;

  void SetArms(const ArmStance& arm) { leftArm = rightArm = arm; }

  void SetLegs(const LegStance& leg) { leftLeg = rightLeg = leg; }
};

/// A sine that goes round `cycles` times as t goes from 0 to 1.
float Wave(float t, float cycles = 1, float lag = 0) { return std::sin((t * cycles - lag) * 2 * kPi); }

/// 0 outside the span and 1 in its middle.
float Bump(float t, float from, float to) { return std::sin(InverseLerp(from, to, t) * kPi); }

// Bending the knee twice as far as the thigh swings keeps the foot nearly under the hip, since
// thigh and shin are of similar length. At 1 the girl's hips sink by 0.37 * (1 - cos 32°), about
// 0.056 m.
LegStance Crouched(float amount) { return {.forward = 32 * amount, .bend = 64 * amount}; }

// One slow sway with two breaths in it. The lags let the spine, head and arms follow one another
// instead of moving as one piece.
Stance Idle(float t) {
  Stance stance{.hips = {0, 0, 1.2f * Wave(t)}, .spine = {0, 2 * Wave(t, 1, 0.2f), -2 * Wave(t)}};
  stance.head = {-3 + Wave(t, 2, 0.2f), 0, 3 * Wave(t, 1, 0.1f)};
  stance.breath = Wave(t, 2);
  stance.SetArms(
      {.forward = -4, .out = 18 + 1.5f * Wave(t, 2, 0.1f), .bend = 22 + 3 * Wave(t, 2, 0.2f), .swivel = -14});
  return stance;
}

// The base of the other seated poses. The knees bend 4 degrees less than the thighs are raised, so
// the shins hang slightly forward.
Stance SitStill(float) {
  Stance stance;
  stance.SetLegs({.forward = 88, .bend = 84, .out = 3});
  stance.SetArms({.forward = 18, .out = 12, .bend = 52, .swivel = -22, .palmUp = -75});
  return stance;
}

Stance SitQuiet(float t) {
  Stance stance = SitStill(t);
  stance.breath = Wave(t, 2);
  // The feet swing in opposition, each knee between 68 and 84 degrees. The swing just takes bend
  // away, so the shins do not go further back than in `SitStill`.
  stance.leftLeg.bend -= 8 + 8 * Wave(t, 3);
  stance.rightLeg.bend -= 8 - 8 * Wave(t, 3);
  return stance;
}

Stance Sit(float t) {
  Stance stance = SitQuiet(t);
  stance.head = {-2, 0, 4 * Wave(t)};
  stance.spine = {0, 0, -1.5f * Wave(t)};
  return stance;
}

Stance SitClap(float t) {
  Stance stance = SitStill(t);
  stance.head = {-5, 0, 7 * Wave(t)};
  stance.spine = {-2 + 2 * Wave(t, 3), 0, -3 * Wave(t)};
  // The swivel runs from -35, with the forearms turned in and the hands closest, to 5, three times
  // per clip.
  stance.SetArms({.forward = 30, .out = 4, .bend = 92, .swivel = -35 + 20 * (1 + Wave(t, 3)), .palmUp = 15});
  return stance;
}

Stance Walk(float t) {
  Stance stance{.hips = {0, 6 * Wave(t), 2 * Wave(t, 1, 0.25f)}, .spine = {4, -12 * Wave(t), 0}};
  stance.head = {-4, 6 * Wave(t), -2 * Wave(t, 1, 0.25f)};
  // `swinging` is above 0 from phase 0.7 to 1.2, while the leg comes forward, and lifts the foot
  // by bending the knee. At phase 0.95 the thigh is 8 degrees forward and the knee bent by 63; on
  // the way back the knee keeps a bend of 8.
  const auto leg = [](float phase) {
    const float swinging = std::max(Wave(phase, 1, -0.3f), 0.0f);
    return LegStance{.forward = 26 * Wave(phase) + 4 + 12 * swinging,
                     .bend = 8 + 55 * swinging * swinging,
                     .toeDown = 16 * -Wave(phase)};
  };
  // Swings against the leg of the same side, and the elbow bends more in front: 42 degrees at the
  // foremost point, 14 at the rearmost.
  const auto arm = [](float phase) {
    return ArmStance{.forward = -26 * Wave(phase), .out = 17, .bend = 28 - 14 * Wave(phase)};
  };
  stance.leftLeg = leg(t);
  stance.rightLeg = leg(t + 0.5f);
  stance.leftArm = arm(t);
  stance.rightArm = arm(t + 0.5f);
  return stance;
}

Stance Jump(float t) {
  const float air = Bump(t, 0.07f, 0.74f);
  // Starts half crouched and is stretched by t = 0.12, then sinks again on landing, deepest at t =
  // 0.85, and ends upright, ready for `Idle`.
  const float crouch = 0.5f * SmoothStep(0.12f, 0, t) + 0.7f * Bump(t, 0.7f, 1);
  Stance stance{
      .lift = 0.62f * air, .spine = {12 * crouch - 5 * air, 0, 0}, .head = {-6 * crouch - 4 * air, 0, 0}};
  stance.SetLegs(Crouched(crouch));
  // Adds the tuck to the crouch that the line above has just stored; the old values are read
  // before they are overwritten.
  stance.SetLegs({.forward = stance.leftLeg.forward + 22 * air,
                  .bend = stance.leftLeg.bend + 80 * air,
                  .out = 2 + 5 * air,
                  .toeDown = 55 * air});
  stance.SetArms(
      {.forward = 10 * air, .out = 18 + 42 * air, .bend = 20, .palmUp = 50 * air, .bendOut = 35 * air});
  return stance;
}

Stance Aim(float t) {
  Stance stance{.spine = {3, 0, 0}, .head = {-10, 0, 0}, .breath = Wave(t)};
  stance.SetLegs(Crouched(0.45f + 0.06f * Wave(t)));
  stance.SetArms({.forward = 42, .out = 10, .bend = 82, .swivel = -16});
  return stance;
}

// Starts from the crouch and the arm angles of `Aim`, bar a slight difference in `out`, so the
// change from one to the other hardly shows. A change to those numbers there belongs here too.
Stance Throw(float t) {
  // The arms are up by a quarter of the clip, stay there until t = 0.55, and sink back as `held`
  // falls to 0.
  const float push = SmoothStep(0, 0.25f, t);
  const float held = SmoothStep(1, 0.55f, t);
  Stance stance{
      .lift = 0.14f * Bump(t, 0.1f, 0.6f), .spine = {-6 * push * held, 0, 0}, .head = {-12 * held, 0, 0}};
  stance.SetLegs(Crouched(0.45f * (1 - push) + 0.35f * Bump(t, 0.55f, 1)));
  stance.SetArms({.forward = Lerp(42, 128, push) * held,
                  .out = 12 + 4 * push * held,
                  .bend = Lerp(82, 14, push),
                  .swivel = -16 * (1 - push),
                  .palmUp = -70 * push * held});
  return stance;
}

Stance Cheer(float t) {
  // The upper half of the wave is the hop and the lower half the crouch between hops, so the two
  // do not overlap.
  const float hop = Wave(t, 2);
  Stance stance{
      .lift = 0.16f * std::max(hop, 0.0f), .spine = {-4, 0, 4 * Wave(t)}, .head = {-7, 0, 6 * Wave(t)}};
  stance.SetLegs(Crouched(0.5f * std::max(-hop, 0.0f)));
  stance.leftLeg.toeDown = stance.rightLeg.toeDown = 22 * std::max(hop, 0.0f);
  // The elbows work against the shoulders: upper arm and forearm angles add up to 148 to 152
  // degrees, which keeps the forearms up while the arms pump.
  stance.SetArms({.forward = -22, .out = 104 + 12 * hop, .bend = 0, .palmUp = 90, .bendOut = 46 - 14 * hop});
  return stance;
}

Stance Sulk(float t) {
  Stance stance{.spine = {9, 4 * Wave(t), 0}, .head = {7, 13 * Wave(t, 2), 0}, .breath = Wave(t)};
  stance.SetArms({.forward = 10, .out = 11, .bend = 8});
  stance.SetLegs(Crouched(0.14f));
  return stance;
}

// `Idle` for the rest of the body, with one arm replaced. The forearm swings between 128 and 160
// degrees from hanging.
Stance WaveHello(float t) {
  Stance stance = Idle(t);
  stance.head.z = 7;
  stance.rightArm = {.forward = -10, .out = 72, .bend = 0, .palmUp = 90, .bendOut = 72 + 16 * Wave(t, 4)};
  return stance;
}

// The function knows nothing of the length, so `seconds` can change without touching the movement.
struct PoseInfo {
  const char* name;
  Stance (*stanceAt)(float t);
  float seconds;
  Wrap wrap = Wrap::Loop;
  bool seated = false;
};

// Rows are found by the value of `Pose` and must follow its order. A pose without a row would have
// a null name and a null function.
constexpr PoseInfo kPoses[kPoseCount] = {
    {"Idle", Idle, 5.6f},
    {"Sit", Sit, 5, Wrap::Loop, true},
    {"SitStill", SitStill, 1, Wrap::Loop, true},
    {"SitQuiet", SitQuiet, 5, Wrap::Loop, true},
    {"SitClap", SitClap, 1.1f, Wrap::Loop, true},
    {"Walk", Walk, 0.8f},
    {"Jump", Jump, 0.68f, Wrap::Once},
    {"Aim", Aim, 2},
    {"Throw", Throw, 0.7f, Wrap::Once},
    {"Cheer", Cheer, 1.1f},
    {"Sulk", Sulk, 2.6f},
    {"Wave", WaveHello, 2.2f},
};

/// How far the hips are above where they stand, for the lower foot to be at the stance's lift.
float HipRise(const Physique& body, const Stance& stance) {
  // The height of the hip above the ankle for one leg, from the upright shares of thigh and shin.
  const auto reach = [&](const LegStance& leg) {
    return (body.hipY - body.kneeY) * std::cos(leg.forward * kDegToRad) +
           (body.kneeY - body.ankleY) * std::cos((leg.bend - leg.forward) * kDegToRad);
  };
  const float standing = body.hipY - body.ankleY;
  // In the air the legs tuck up under the hips; they do not pull them down.
  const float planted = std::max(reach(stance.leftLeg), reach(stance.rightLeg)) - standing;
  // On the ground the straighter leg carries the hips; from a lift of 0.2 leg lengths on, the lift
  // alone counts, and in between the two are blended.
  return planted * SmoothStep(0.2f, 0, stance.lift) + stance.lift * standing;
}

}  // namespace

std::string NameOf(Pose pose) { return kPoses[static_cast<int>(pose)].name; }

Clip ClipOf(Who who, Pose pose, std::string name) {
  const PoseInfo& info = kPoses[static_cast<int>(pose)];
  const Physique& body = PhysiqueOf(who);
  std::vector<Stance> stances;
  for (int key = 0; key <= kKeysPerClip; ++key) stances.push_back(info.stanceAt(float(key) / kKeysPerClip));
  // Turns one value of the stances into a curve. The size of the list before adding is the index
  // of the key, so the times run from 0 to exactly `seconds`.
  const auto keys = [&](const std::function<Vec3(const Stance&)>& valueOf) {
    Clip::VectorKeys result;
    for (const Stance& stance : stances)
      result.emplace_back(info.seconds * result.size() / kKeysPerClip, valueOf(stance));
    return result;
  };

  Clip clip(name.empty() ? info.name : std::move(name), info.seconds, info.wrap);
  const auto turn = [&](Bone bone, const std::function<Vec3(const Stance&)>& anglesOf) {
    clip.Rotation(std::string(NameOf(bone)), keys(anglesOf));
  };
  const auto place = [&](Bone bone, Vec3 rest, const std::function<float(const Stance&)>& riseOf) {
    clip.Position(std::string(NameOf(bone)), keys([&](const Stance& s) { return rest + kUp * riseOf(s); }));
  };
  // Positions are relative to the parent, so the rest values have to equal the offsets made by
  // `AddSkeleton`. Seated hips are at knee height, which makes the thighs about level.
  place(Bone::Hips, kUp * body.hipY,
        [&](const Stance& s) { return info.seated ? body.kneeY - body.hipY : HipRise(body, s); });
  place(Bone::Chest, kUp * (body.chestY - body.waistY),
        [&](const Stance& s) { return s.breath * body.hipY * 0.006f; });
  turn(Bone::Hips, [](const Stance& s) { return s.hips; });
  turn(Bone::Spine, [](const Stance& s) { return s.spine * 0.5f; });
  turn(Bone::Chest, [](const Stance& s) { return s.spine * 0.5f; });
  turn(Bone::Head, [](const Stance& s) { return s.head; });
  for (const Side side : {Side::Left, Side::Right}) {
    // Swinging forward is the same turn on both sides, while turning and leaning outward are
    // opposite ones.
    const Vec3 mirror(1, SignOf(side), SignOf(side));
    const auto arm = side == Side::Left ? &Stance::leftArm : &Stance::rightArm;
    const auto leg = side == Side::Left ? &Stance::leftLeg : &Stance::rightLeg;
    turn(ArmOf(side).upperArm,
         [&](const Stance& s) { return Vec3(-(s.*arm).forward, 0, (s.*arm).out) * mirror; });
    turn(ArmOf(side).forearm,
         [&](const Stance& s) { return Vec3(-(s.*arm).bend, (s.*arm).swivel, (s.*arm).bendOut) * mirror; });
    turn(ArmOf(side).hand, [&](const Stance& s) { return Vec3(0, (s.*arm).palmUp, 0) * mirror; });
    // The roll of the hips is taken out again after mirroring, as it tilts both legs the same way.
    // Without that the feet would slide sideways whenever the hips sway.
    turn(LegOf(side).thigh, [&](const Stance& s) {
      return Vec3(-(s.*leg).forward, 0, (s.*leg).out) * mirror - kForward * s.hips.z;
    });
    turn(LegOf(side).shin, [&](const Stance& s) { return Vec3((s.*leg).bend, 0, 0); });
    // Cancels the angles of thigh and shin, so the sole is level, and points the toes 7 degrees
    // outward.
    turn(LegOf(side).foot, [&](const Stance& s) {
      return Vec3((s.*leg).forward - (s.*leg).bend + (s.*leg).toeDown, 7, 0) * mirror;
    });
  }
  // At 0.1 s, about t = 0.14, the arms are on their way up, some 94 degrees forward.
  if (pose == Pose::Throw) clip.Event(0.1f, "Release");
  return clip;
}

}  // namespace Hometide::Art
