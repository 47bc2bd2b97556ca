/*
 * Registers scripted players by game and provides one that plays at random. A Player enters itself
 * in a map when constructed, and For finds it by game. PlayAtRandom draws its choices from one
 * seeded stream, so the order of draws decides what it does.
 */
#include "tools/playtest/player.h"

#include <map>

#include "engine/core/random.h"

namespace Hometide::Playtest {
namespace {

// A local static exists from the first call on, so a Player constructed during static
// initialisation finds the map ready.
std::map<std::string, const Player*>& Players() {
  static std::map<std::string, const Player*> players;
  return players;
}

Vec2 Anywhere(RandomStream& random) {
  const float x = random.Value();
  // Half of all touches go to the middle of the screen, where the game is.
  return ScreenShare(x, random.Value() < 0.5f ? random.Value() : random.Range(0.2f, 0.75f));
}

Routine Scribble(Hand& hand, RandomStream& random) {
  co_await hand.Press(Anywhere(random));
  for (int strokes = random.Range(1, 5); strokes > 0; --strokes) {
    // Drawn before the call, since C++ leaves the order of arguments open and a seed should give
    // the same strokes again.
    const Vec2 point = Anywhere(random);
    co_await hand.MoveTo(point, random.Range(0.1f, 0.6f));
  }
  co_await hand.Release();
}

Routine UseTwoFingers(Hand& hand, RandomStream& random) {
  for (const int finger : {0, 1}) co_await hand.Press(Anywhere(random), finger);
  for (const int finger : {0, 1}) co_await hand.MoveTo(Anywhere(random), 0.2f, finger);
  const int first = random.Range(0, 2);
  co_await hand.Release(first);
  co_await hand.MoveTo(Anywhere(random), 0.2f, 1 - first);
  co_await hand.Release(1 - first);
}

}  // namespace

Player::Player(const std::string& game, Script win, Script lose)
    : win(std::move(win)), lose(std::move(lose)) {
  // Keeps a plain pointer, so the Player must stay where it is for as long as it can be looked up.
  // A second Player for the same game replaces the first.
  Players()[game] = this;
}

const Player* Player::For(const std::string& game) {
  const auto found = Players().find(game);
  return found == Players().end() ? nullptr : found->second;
}

Routine PlayAtRandom(Hand& hand, uint64_t seed) {
  RandomStream random(seed);
  while (true) {
    const Vec2 point = Anywhere(random);
    switch (random.Range(0, 6)) {
      case 0: co_await hand.Swipe(point, Anywhere(random), 0.15f); break;
      case 1: co_await hand.Drag(point, Anywhere(random)); break;
      case 2: co_await Scribble(hand, random); break;
      case 3: co_await UseTwoFingers(hand, random); break;
      // Catches the draws above 3, which makes a tap likelier than any other move.
      default: co_await hand.Tap(point);
    }
  }
}

}  // namespace Hometide::Playtest
