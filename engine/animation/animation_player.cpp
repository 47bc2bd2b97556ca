/*
 * Drives the enabled players once a frame: enabling one sets up the per-run system, whose step at
 * the animation phase advances the running players in turn, and each poses its objects before it
 * raises the events it has passed.
 */
#include "engine/animation/animation_player.h"

#include "engine/core/phase.h"
#include "engine/core/time.h"
#include "engine/scene/live.h"

namespace Hometide {
namespace {

struct AnimationSystem {
  AnimationSystem() { AtPhase(Phase::Animation, Step); }

  static void Step() {
    // Loops over its own list, so a callback that enables or disables a player does not change it
    // midway.
    const std::vector<AnimationPlayer*> players = Live<AnimationPlayer>::All();
    for (AnimationPlayer* player : players) {
      if (!player->IsRunning()) continue;
      Guarded([player] { player->Advance(player->realTime ? Time::RealDelta() : Time::Delta()); });
    }
  }
};

}  // namespace

void AnimationPlayer::OnEvent(std::string name, std::function<void()> callback) {
  onEvent += [name = std::move(name), callback = std::move(callback)](const std::string& raised) {
    if (raised == name) callback();
  };
}

void AnimationPlayer::Advance(float seconds) {
  std::vector<std::string> events;
  Animate(seconds * speed, events);
  for (const std::string& event : events) onEvent(event);
}

void AnimationPlayer::OnEnable() {
  PerRun<AnimationSystem>();
  Live<AnimationPlayer>::Add(*this);
}

void AnimationPlayer::OnDisable() { Live<AnimationPlayer>::Remove(*this); }

}  // namespace Hometide
