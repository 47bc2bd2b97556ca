#pragma once

#include "minigames/hair/rope_common/gripping_hands.h"

namespace Hometide::Braiding {

class HairHandle;

/// The mother's hands: they grip the strands, bring the bowties and hold up the mirror.
class MommyHandsIK : public RopeGames::GrippingHands {
public:
  float initialNormalizedPos = 0.9f;  ///< Where a strand is gripped at score 0.
  int finalNormalizedPosScore = 6;    ///< From this score on it is gripped at its end.
  Handle<Object> bowtieParent;        ///< On the right hand, as is the mirror's.
  Handle<Object> mirrorParent;

  /// Carries a bowtie from this object's position to the handle's strand, and uses it up there.
  Routine PlaceBowtie(Handle<Object> bowtie, Handle<HairHandle> handle);
  Routine HoldMirror(Handle<Object> mirror, Handle<Object> holdPosition);

protected:
  float GripCoordinate() const override;
  bool PoseRightHand() override;

private:
  Routine HoldJitter();

  Handle<Rope> _bowtieTarget;
  float _bowtieWeight = 0;
  Handle<Object> _mirrorHoldPosition;
};

}  // namespace Hometide::Braiding
