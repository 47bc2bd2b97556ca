#pragma once

#include "engine/physics/contact_handler.h"
#include "minigames/hair/bead_sorting/bead.h"
#include "template/singleton_behaviour.h"

namespace Hometide::BeadSortingGame {

/// The vacuum tube. While a finger is down it follows it and sucks up stray beads of the active colour.
class TubeController : public SingletonBehaviour<TubeController>, public ContactHandler {
public:
  float tubeSpeed = 0.5f;             ///< Units for each pixel of the finger and second of the frame.
  float tubeMovementSmoothness = 20;  ///< Per second.
  Vec2 tubeXRange{0}, tubeZRange{0};  ///< From the camera, along the table.
  float tubeReach =
      0;  ///< Above 0, how far from the bowl's middle the tube may go, so that it keeps off the rim.
  float beadPullForce = 1;
  float beadsMaxStayRadius = 0.1f;
  float beadsDistanceCheckInterval = 0.55f;  ///< Seconds.
  float beadsReleaseForce = 1;
  float pointerColorTint = 0.1f;

  Handle<Object> entryPoint;  ///< The mouth.
  Handle<Object> topPoint;    ///< Where beads gather inside.
  Handle<Collider> triggerCollider;
  Handle<Renderer> pointer;  ///< The mark on the bowl below.
  std::vector<Handle<Renderer>> colorRenderers;

  void OnActiveColorChanged(Color color);
  void OnTriggerEnter(Collider& other) override;

protected:
  void OnFirstFrame() override { _targetPos = object().Position(); }

  void OnFrame() override;
  void OnFixedStep() override;

private:
  struct Controlled {
    Handle<Bead> bead;
    float checkTime = 0;
  };

  void Steer();
  void DropBeads();
  void Centre(const Bead& bead) const;
  void KeepBeadsCentred();
  void PushReleasedBeads();

  bool _isHeld = false;
  Vec3 _targetPos{0};
  std::vector<Controlled> _controlledBeads;
  std::vector<Handle<Bead>> _beadsToRelease;
  float _beadsReleaseForceTime = 0;
};

}  // namespace Hometide::BeadSortingGame
