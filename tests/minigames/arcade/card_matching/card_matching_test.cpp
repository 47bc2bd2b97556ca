#include "minigames/arcade/card_matching/card_controller.h"
#include "minigames/arcade/card_matching/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::CardMatching {
namespace {

using CardMatchingTest = GameTest;

TEST_F(CardMatchingTest, NeitherThePreviewNorOneCardTwiceNorAMismatchMakesAPair) {
  StartLevel("CardMatching", 1);
  const std::vector<Handle<Card>> cards = FindAll<Card>();
  ASSERT_EQ(CardController::instance->itemCount, 3);
  Card& first = *cards[0];
  const auto ofType = [&](bool same) -> Card& {
    return **std::find_if(cards.begin() + 1, cards.end(),
                          [&](const auto& card) { return (card->cardType == first.cardType) == same; });
  };
  const auto tap = [&](Card& card) { Tap(OnScreen(card.object())); };

  tap(first);
  tap(ofType(true));
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->canPlay; }, 3));
  RunSeconds(0.1f);
  const Vec3 home = first.object().Position();

  tap(first);
  tap(first);
  EXPECT_TRUE(GameManager::instance->canPlay);
  tap(ofType(false));
  tap(ofType(true));
  EXPECT_FALSE(ofType(true).isSelected);

  RunSeconds(1.3f);
  EXPECT_TRUE(GameManager::instance->canPlay);
  EXPECT_FALSE(first.isSelected);
  EXPECT_THAT(first.object().Position(), IsNear(home));
  EXPECT_THAT(first.object().Up(), IsNear(kUp));
  EXPECT_EQ(CardController::instance->itemCount, 3);
}

}  // namespace
}  // namespace Hometide::CardMatching
