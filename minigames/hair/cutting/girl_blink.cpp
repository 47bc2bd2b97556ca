/*
 * Runs an endless blink on one blend shape of the face, with random pauses and speeds.
 */
#include "minigames/hair/cutting/girl_blink.h"

#include "art/family/face_mesh.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Hometide::HairCuttingGame {

Routine GirlBlink::Blink() {
  constexpr int kEyesShut = Art::kFaceBlink;
  const float open = body->GetBlendShapeWeight(kEyesShut);
  while (true) {
    co_await Wait(Random::Range(1.5f, 4.0f));
    // Two yoyo loops: the first shuts the eyes, the second opens them, each taking the random
    // time.
    co_await TweenValue(*body, body->GetBlendShapeWeight(kEyesShut), 100, Random::Range(0.05f, 0.1f),
                        [face = body](float weight) { face->SetBlendShapeWeight(kEyesShut, weight); })
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo);
    // Starts each blink from the same weight.
    body->SetBlendShapeWeight(kEyesShut, open);
  }
}

}  // namespace Hometide::HairCuttingGame
