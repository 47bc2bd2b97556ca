#pragma once

#include "engine/render/skinned_mesh_renderer.h"
#include "engine/tween/tween.h"
#include "template/singleton_behaviour.h"

namespace Hometide::Gameboy {

/// The thumbs on the console's buttons, and the short wait before the console takes input. Every accepted
/// action of the three games, the racer's steps either way included, is a press of the right thumb.
class GameboyHandController : public SingletonBehaviour<GameboyHandController> {
public:
  Handle<SkinnedMeshRenderer> leftHand;
  Handle<SkinnedMeshRenderer> rightHand;
  int pushBlendShape = 0;

  bool IsReady() const { return _isReady; }

  void PushRightButton() { Push(*rightHand); }

protected:
  void OnFirstFrame() override { StartRoutine(GetReady()); }

private:
  Routine GetReady();
  void Push(SkinnedMeshRenderer& hand) const;

  bool _isReady = false;
};

}  // namespace Hometide::Gameboy
