#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/core/random.h"
#include "minigames/kit/singleton.h"

namespace Hometide::Homework {

/// Praises the player after each worksheet.
class GUIManager : public MiniGame::FirstInstance<GUIManager> {
public:
  static constexpr const char* kMessageState = "StageMessageAnim";

  Handle<Label> stageMessage;  ///< It has an animator on or above its object.
  std::vector<std::string> stageMessages;

  void ShowStageMessage() {
    stageMessage->text = stageMessages.at(Random::Range(0, static_cast<int>(stageMessages.size())));
    stageMessage->object().GetInParents<Animator>()->Play(kMessageState);
  }
};

}  // namespace Hometide::Homework
