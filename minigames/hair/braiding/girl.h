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

  /// While her hair is done she glances from one of these to the next, round the room: a child does not sit
  /// still for long.
  void StartLookingAbout(std::vector<Vec3> sights) { StartRoutine(LookAbout(std::move(sights))); }

  /// Turns her head to the target and back again, and the braid with it, until the scene ends.
  void StartTurningHead(Object& target) {
    _isLookingAbout = false;
    StartRoutine(TurnHead(&target));
  }

private:
  Routine Smile();
  Routine Blink();
  Routine TurnHead(Handle<Object> target);
  Routine LookAbout(std::vector<Vec3> sights);

  float _headWeight = 0;
  bool _isLookingAbout = true;
};

}  // namespace Hometide::Braiding
