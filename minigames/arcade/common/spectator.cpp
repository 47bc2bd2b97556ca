/*
 * Gives the person a short reaction whenever `React` is called, then a lasting one when the level
 * is decided.
 */
#include "minigames/arcade/common/spectator.h"

#include "engine/render/camera.h"
#include "minigames/arcade/common/level_kit.h"
#include "minigames/kit/closing_view.h"

namespace Hometide::Arcade {

using namespace Art;

void Spectator::OnCreate() {
  _person = object().Require<Person>();
  LevelManager::Instance->onDecided.Add(this, &Spectator::OnDecided);
}

void Spectator::React(bool pleased) {
  if (!LevelManager::Instance->IsContinue) return;
  _person->SetMood(pleased ? Mood::Smile : Mood::Surprised);
  if (pleased) _person->Play(cheer, 0.05f);
  // Restarts the wait, or the calm-down of an earlier reaction would cut this one short.
  _calmDown.Stop();
  _calmDown = After(reactionSeconds, [this] {
    _person->SetMood(Mood::Neutral);
    if (settle) _person->Play(*settle, 0.3f);
  });
}

void Spectator::OnDecided(bool won) {
  // A calm-down still pending would otherwise wipe the final mood back to neutral.
  _calmDown.Stop();
  _person->Play(won ? Pose::Cheer : Pose::Sulk)
      .SetMood(won ? Mood::Smile : Mood::Upset)
      .LookAt(Camera::Main()->object());
  if (won && framedAtWin) MiniGame::FrameFaceClearOfResult(*_person);
}

}  // namespace Hometide::Arcade
