#pragma once

#include <optional>

#include "art/family/person.h"

namespace Hometide::Arcade {

/// Makes the person on its object follow the game: a hop for a hit, and a cheer or a sulk at the result.
/// Build it after the level kit.
class Spectator : public Component {
public:
  /// Played at a pleasing moment. A jump lands by itself.
  Art::Pose cheer = Art::Pose::Jump;
  /// Gone back to when the reaction is over, for a cheer that would go on.
  std::optional<Art::Pose> settle;
  float reactionSeconds = 1;
  /// At a win the camera moves so that her smile shows clear of the result note.
  bool framedAtWin = false;

  void React(bool pleased);

protected:
  void OnCreate() override;

private:
  void OnDecided(bool won);

  Handle<Art::Person> _person;
  RoutineId _calmDown;
};

}  // namespace Hometide::Arcade
