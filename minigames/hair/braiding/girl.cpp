/*
 * Animates the seated girl through routines that run side by side. Smile and Blink drive separate
 * blend shapes of one face, so they may overlap. Glancing about and turning to a target steer the
 * same head, so starting the turn clears _isLookingAbout, which ends the glances.
 */
#include "minigames/hair/braiding/girl.h"

#include "art/family/face_mesh.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Hometide::Braiding {
namespace {

constexpr float kPoseFadeSeconds = 0.5f;
constexpr float kTurnSeconds = 1.5f;
constexpr float kBraidSwing = -60;  // degrees

Tween TweenFace(SkinnedMeshRenderer& face, Art::FaceShape shape, float weight, float seconds) {
  return TweenValue(face, face.GetBlendShapeWeight(shape), weight, seconds,
                    [&face, shape](float value) { face.SetBlendShapeWeight(shape, value); });
}

}  // namespace

void Girl::SetSitStill(bool still) {
  person->Play(still ? Art::Pose::SitStill : Art::Pose::Sit, kPoseFadeSeconds);
}

void Girl::StartSmiling() {
  person->SetMood(Art::Mood::Smile);
  // Blink() drives the blink shape from here on, and a second source of blinks would clash with
  // it.
  person->GetHead().blinks = false;
  StartRoutine(Smile());
  StartRoutine(Blink());
}

Routine Girl::Smile() {
  while (true) {
    co_await Wait(Random::Range(3.0f, 7.0f));
    const float weight = Random::Range(30.0f, 65.0f);
    // Not awaited, yet two smiles cannot overlap: a tween lasts 1 s at most and the next wait at
    // least 3 s.
    TweenFace(person->GetHead().Face(), Art::kFaceSmile, weight, Random::Range(0.5f, 1.0f));
  }
}

Routine Girl::Blink() {
  while (true) {
    co_await Wait(Random::Range(1.5f, 4.0f));
    co_await TweenFace(person->GetHead().Face(), Art::kFaceBlink, 100, Random::Range(0.05f, 0.1f))
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
  }
}

Routine Girl::LookAbout(std::vector<Vec3> sights) {
  // Not far: the strands hang from her head, and a braid is hard to keep on a head that turns away.
  constexpr float kGlanceWeight = 0.45f;
  for (size_t next = 0; _isLookingAbout && !sights.empty(); next = (next + 1) % sights.size()) {
    co_await Wait(Random::Range(2.2f, 4.0f));
    // Checked again because the flag may be cleared during the wait; a late glance would pull her
    // head off the target.
    if (_isLookingAbout) person->LookAt(sights[next], kGlanceWeight);
  }
}

Routine Girl::TurnHead(Handle<Object> target) {
  const Quat rest = handleRestZone->Rotation();
  const auto turn = [&](float weight) {
    TweenValue(this, &_headWeight, weight, kTurnSeconds).OnUpdate([this, target] {
      person->LookAt(*target, _headWeight);
    });
    // Turned from the rotation saved at the start, so repeated swings do not add up: weight 1
    // gives -60 degrees and weight 0 returns to rest.
    TweenRotate(handleRestZone, rest * Euler(0, kBraidSwing * weight, 0), kTurnSeconds);
  };
  while (true) {
    turn(1);
    co_await Wait(Random::Range(3.0f, 5.5f));
    turn(0);
    co_await Wait(Random::Range(3.5f, 7.0f));
  }
}

}  // namespace Hometide::Braiding
