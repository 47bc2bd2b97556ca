#include "template/ui/post_it.h"

#include "engine/animation/clip_player.h"
#include "engine/canvas/canvas.h"

namespace Hometide {

Routine PostIt::PlayRoutine() {
  object().SetActive(true);
  corner->SetLocalPosition(_initialPos);
  auto& canvas = object().Require<Canvas>();
  auto& clips = object().Require<ClipPlayer>();
  canvas.SetEnabled(false);
  clips.Play("PostItCanvasAppear");
  co_await NextFrame();
  canvas.SetEnabled(true);
  co_await WaitReal(1);
  clips.Play();
  co_await WaitReal(1);
}

void PostIt::OnLateFrame() {
  const Vec3 peeled = corner->LocalPosition();
  const float angle = std::atan2(peeled.y, peeled.x) * kRadToDeg;
  if (angle <= 0 || angle >= 90) return;

  // The fold lies half way to the corner and square to its path. The faces are placed in the fold's frame.
  const Quat fold = Euler(0, 0, angle - 90);
  const Vec3 reach = kUp * Length(peeled) / 2.0f;
  mask->SetLocalPosition(peeled / 2.0f).SetLocalRotation(fold);
  rear->SetLocalPosition(-reach).SetLocalRotation(Inverse(fold));
  front->SetLocalPosition(reach).SetLocalRotation(fold);
  gradient->SetLocalPosition(Inverse(fold) * -reach).SetLocalRotation(Inverse(fold));
}

}  // namespace Hometide
