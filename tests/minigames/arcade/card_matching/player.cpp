/*
 * Wins "CardMatching" by reading the cards' types and tapping all cards of one type before the
 * next, so that successive taps match.
 */
#include "tools/playtest/player.h"

#include "minigames/arcade/card_matching/game_manager.h"

namespace Hometide::CardMatching {
namespace {

using namespace Playtest;

Routine Win(Hand& hand) {
  co_await WaitUntil([] { return GameManager::instance->canPlay; });
  const std::vector<Handle<Card>> cards = FindAll<Card>();
  for (const CardTypes type :
       {CardTypes::TypeOne, CardTypes::TypeTwo, CardTypes::TypeThree, CardTypes::TypeFour}) {
    for (const auto& card : cards) {
      if (card->cardType != type) continue;
      // Awaited before every tap, since a tap made while a pair is being resolved would be lost.
      co_await WaitUntil([] { return GameManager::instance->canPlay; });
      co_await Wait(0.4f);
      co_await hand.Tap(OnScreen(card->object()));
    }
  }
}

const Player kPlayer("CardMatching", Win);

}  // namespace
}  // namespace Hometide::CardMatching
