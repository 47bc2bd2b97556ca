/*
 * Checks the card game by tapping where the cards show on the screen: which taps make a pair,
 * which objects can be chosen, and whether each level lays its cards out as fair targets. The
 * game's canPlay flag tells the tests when the preview is over and when a mismatch has been dealt
 * with.
 */
#include "minigames/arcade/card_matching/card_controller.h"
#include "minigames/arcade/card_matching/game_manager.h"
#include "minigames/arcade/card_matching/levels.h"
#include "minigames/arcade/card_matching/props.h"
#include "tests/game_support/game_test.h"

namespace Hometide::CardMatching {
namespace {

using CardMatchingTest = GameTest;

TEST_F(CardMatchingTest, NeitherThePreviewNorOneCardTwiceNorAMismatchMakesAPair) {
  StartLevel("CardMatching", 1);
  const std::vector<Handle<Card>> cards = FindAll<Card>();
  ASSERT_EQ(CardController::instance->itemCount, 3);
  Card& first = *cards[0];
  // The search starts at the second card, so it never returns `first` itself. The level must hold
  // a card of the wanted kind, as the result is dereferenced unchecked.
  const auto ofType = [&](bool same) -> Card& {
    return **std::find_if(cards.begin() + 1, cards.end(),
                          [&](const auto& card) { return (card->cardType == first.cardType) == same; });
  };
  const auto tap = [&](Card& card) { Tap(OnScreen(card.object())); };

  // A matching pair, tapped while the preview still runs, must count for nothing.
  tap(first);
  tap(ofType(true));
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->canPlay; }, 3));
  RunSeconds(0.1f);
  const Vec3 home = first.object().Position();

  tap(first);
  tap(first);
  // Still true, so the repeated tap was not taken as the second card of a pair.
  EXPECT_TRUE(GameManager::instance->canPlay);
  tap(ofType(false));
  // The mismatch is being shown now, so this third card must be ignored although it matches the
  // first.
  tap(ofType(true));
  EXPECT_FALSE(ofType(true).isSelected);

  RunSeconds(1.3f);
  EXPECT_TRUE(GameManager::instance->canPlay);
  EXPECT_FALSE(first.isSelected);
  EXPECT_THAT(first.object().Position(), IsNear(home));
  EXPECT_THAT(first.object().Up(), IsNear(kUp));
  EXPECT_EQ(CardController::instance->itemCount, 3);
}

TEST_F(CardMatchingTest, OnlyATapOnAnObjectTaggedAsACardChoosesIt) {
  StartLevel("CardMatching", 1);
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->canPlay; }, 4));
  Card& card = *FindAll<Card>()[0];
  // The refused tag comes first: once chosen, the card would stay selected and prove nothing about
  // the other tag.
  for (const auto& [tag, chosen] :
       {std::pair{"Untagged", false}, std::pair{CardController::kCardTag, true}}) {
    card.object().SetTag(tag);
    Tap(OnScreen(card.object()));
    EXPECT_EQ(card.isSelected, chosen) << tag;
  }
}

class CardLayoutTest : public CardMatchingTest, public testing::WithParamInterface<int> {};

// Each card is a fair target: a tenth of the screen wide or more, wholly on the screen and below its top bar.
TEST_P(CardLayoutTest, EveryCardIsLargeAndInTheOpen) {
  StartLevel("CardMatching", GetParam());
  ASSERT_TRUE(RunUntil([] { return GameManager::instance->canPlay; }, 4));
  const Vec2 low = ScreenShare(0, 0.02f), high = ScreenShare(1, 0.86f);
  for (const auto& card : FindAll<Card>()) {
    const Object& object = card->object();
    const auto corner = [&](float x, float z) {
      // The card lies in its local xz plane, and signs of 1 and -1 times half its size give the
      // corners.
      return OnScreen(object.TransformPoint(Vec3(x * kCardSize.x, 0, z * kCardSize.z) / 2.0f));
    };
    for (const Vec2 point : {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)}) {
      EXPECT_TRUE(point.x > low.x && point.y > low.y && point.x < high.x && point.y < high.y)
          << testing::PrintToString(object.Position()) << " shows at " << testing::PrintToString(point);
    }
    EXPECT_GT(corner(1, 1).x - corner(-1, 1).x, ScreenShare(0.1f, 0).x)
        << testing::PrintToString(object.Position());
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, CardLayoutTest, testing::Range(0, static_cast<int>(Levels().size())));

}  // namespace
}  // namespace Hometide::CardMatching
