#pragma once

#include "engine/animation/clip_player.h"
#include "engine/render/particle_system.h"
#include "minigames/hair/common/salon.h"
#include "minigames/hair/common/tool_walker.h"
#include "template/singleton_behaviour.h"

namespace Hometide::HairCombingGame {

/// What combing strands and combing a mesh have in common. The comb goes round the head while the screen is
/// held, its clip decides when it makes a stroke, and the level is won at the end of its path.
class CombDriver : public SingletonBehaviour<CombDriver> {
public:
  float combMaxSpeed = 0.15f;  ///< Metres a second.
  Vec3 cameraOffset{0.3f, 0.25f, 1.85f};
  Hair::ToolWalker::EndZone endZone;

  Handle<Hair::Salon> salon;
  Handle<Hair::ToolWalker> combBezierWalker;
  Handle<ClipPlayer> combAnim;  ///< Raises "Combing".
  /// The shine that the comb leaves on the hair it has combed: only while it moves, so that the hair ahead
  /// of it never looks combed already.
  Handle<ParticleSystem> combGlitter;

  bool isGameOver = false;

  /// One stroke.
  void CombHair();

protected:
  /// Shows the hair, tousled.
  virtual Routine ShowHair() = 0;
  virtual void Stroke() = 0;

  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;

private:
  Routine StartSequence();
  Routine EndRoutine();

  bool _hairShown = false;
};

}  // namespace Hometide::HairCombingGame
