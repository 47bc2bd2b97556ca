#pragma once

#include "art/family/person.h"

namespace Hometide::Braiding {

/// The girl whose hair is braided, and all that she does by herself.
class Girl : public Component {
public:
  Handle<Art::Person> person;
  Handle<Object> hairStartPos;    ///< Where the strands leave her head.
  Handle<Object> handleRestZone;  ///< Carries the strand ends once the braid is tied.

  Vec3 HeadCenter() const { return person->GetHead().object().Position(); }

  void SetSitStill(bool still);
  /// Smiles and blinks until the scene ends.
  void StartSmiling();

  /// Turns her head to the target and back again, and the braid with it, until the scene ends.
  void StartTurningHead(Object& target) { StartRoutine(TurnHead(&target)); }

private:
  Routine Smile();
  Routine Blink();
  Routine TurnHead(Handle<Object> target);

  float _headWeight = 0;
};

}  // namespace Hometide::Braiding
