#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "minigames/hair/rope_common/rope_end.h"

namespace Hometide::Braiding {

/// The end of one strand. While it is held it follows the pointer, and a partner moves the opposite way.
class HairHandle : public RopeGames::RopeEnd {
public:
  /// Colliders on this layer keep the strand ends clear of the girl.
  static constexpr int kColliderLayer = 4;

  Handle<Object> hairTie;
  Handle<Object> bowtie;          ///< Inactive until it is placed.
  ObjectTemplate bowtieTemplate;  ///< Makes another like it, for the mother's hand to bring.
  Handle<ParticleSystem> bowtieParticles;

  explicit HairHandle(Rope& hair) : RopeEnd(hair, 1) {}

  /// Returns the handle that is now held: of three strands, never the middle one.
  HairHandle& PointerPressed();
  void OnMoveableAreaChanged(float xRange, float yLevel);
  void EnableBowtie();
  /// The particle of the strand nearest to a point of the world, leaving out the last, which the handle
  /// carries.
  int FindClosestParticleIndexTo(Vec3 position) const;

protected:
  void OnFirstFrame() override { StartRoutine(StartUp()); }

  void OnFixedStep() override;

private:
  /// How the strands move during a press.
  struct Roles {
    float pairedSpeed = 1;
    float pairedDepth = 0;  ///< The partner's way out of the rest zone, as a share of the held strand's.
    float rangeLeft = 1;    ///< Shares of the drag range.
    float rangeRight = 1;
  };

  struct Start {
    float x = 0;
    float targetZ = 0;
  };

  Routine StartUp();
  void Hold(HairHandle& paired);
  void HoldAmongThree(HairHandle& paired, HairHandle& remaining);
  float FollowPointer();
  void PointerReleased();
  void LayOutThree();

  Handle<HairHandle> _pairedHandle;
  Handle<HairHandle> _remainingHandle;
  Roles _roles;
  Start _start;
  Start _pairedStart;
  float _movementTime = 0;
  float _targetZ = 0;
  float _xRange = 0;
  float _yLevel = 0;
};

}  // namespace Hometide::Braiding
