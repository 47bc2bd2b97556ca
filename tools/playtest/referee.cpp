/*
 * Runs one player routine per scene and keeps the outcome of the current level. A scene change
 * clears the outcome, restarts the clock and, unless the player is idle, starts `Play`; a result
 * menu stops that routine and sets the outcome.
 */
#include "tools/playtest/referee.h"

#include "app/content.h"
#include "app/playable_games.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "tools/playtest/player.h"

namespace Hometide::Playtest {

Referee::Referee(Hand& hand, PlayerKind player, uint64_t seed, std::string game)
    : _hand(hand), _player(player), _seed(seed), _game(std::move(game)) {
  Scenes::OnChanged().Add(this, &Referee::OnSceneChanged);
  Tessary::UI().OnUIElementShown.Add(this, [this](UIElementType element) {
    if (element == UIElementType::LevelCompletedMenu) OnResult(Result::Win);
    if (element == UIElementType::LevelFailedMenu) OnResult(Result::Lose);
  });
}

float Referee::Seconds() const { return Time::RealNow() - _startedAt; }

void Referee::OnSceneChanged() {
  OnResult(Result::None);
  ++_levelsSeen;
  _startedAt = Time::RealNow();
  if (_player != PlayerKind::Idle) _playing = RunRoutine(this, Play());
}

// A scene change comes here too, with `None`, so the last level's player is stopped before the
// next one starts. The routine may be cut off in mid-drag, hence the lifting of its fingers.
void Referee::OnResult(Result result) {
  _outcome = result;
  _playing.Stop();
  _hand.LiftAll();
}

Routine Referee::Play() {
  co_await WaitReal(kFirstLook);
  // Random play never returns, so the lines below serve scripts alone. Each level gets its own
  // seed: from 7, the first plays with 7 and the second with 8.
  if (_player == PlayerKind::Random) co_await PlayAtRandom(_hand, _seed++);

  const std::string game = _game.empty() ? ActiveGameName() : _game;
  const Player* player = Player::For(game);
  if (!player) throw std::logic_error(game + " has no scripted player.");
  // In a game that cannot be lost, the loser can only sit still.
  const Script& script = _player == PlayerKind::Win ? player->win : player->lose;
  if (script) co_await script(_hand);
}

void StartAtLevel(const std::string& game, int level) {
  if (!Settings::Has("cons")) Settings::SetInt("cons", 1);
  App().Start(GameContent([playable = FindPlayableGame(game, level), level] { playable.Open(level); }));
}

}  // namespace Hometide::Playtest
