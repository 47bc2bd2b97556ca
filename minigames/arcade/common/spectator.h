#pragma once

#include "art/family/person.h"

namespace Hometide::Arcade {

/// Makes the person on its object follow the game: a hop for a hit, and a cheer or a sulk at the result.
/// Build it after the level kit.
class Spectator : public Component {
public:
  void React(bool pleased);

protected:
  void OnCreate() override;

private:
  void OnDecided(bool won);

  Handle<Art::Person> _person;
  RoutineId _calmDown;
};

}  // namespace Hometide::Arcade
