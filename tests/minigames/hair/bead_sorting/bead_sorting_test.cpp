#include "minigames/hair/bead_sorting/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::BeadSortingGame {
namespace {

using BeadSortingTest = GameTest;

TEST_F(BeadSortingTest, ColoursAreDealtInEqualRunsHoweverFewTheBeads) {
  EXPECT_THAT(ColorPlan(7, 3), testing::ElementsAre(0, 0, 1, 1, 2, 2, 0));
  EXPECT_THAT(ColorPlan(1, 4), testing::ElementsAre(0));
  EXPECT_THROW(Validate({.colors = {kWhite, kBlack}, .spawnZones = {0}}), std::invalid_argument);
  EXPECT_THROW(Validate({.colors = {kWhite}, .spawnZones = {1}}), std::invalid_argument);
}

TEST_F(BeadSortingTest, ASectorCountsABeadOnceAndOnlyGivesUpOneThatItCounted) {
  StartLevel("BeadSorting", 0);
  RunSeconds(2);
  const auto beads = FindAll<Bead>();
  const auto stray =
      *std::ranges::find_if(beads, [](const auto& bead) { return !bead->IsInCorrectColorZone(); });
  ColorZone& zone = *GameManager::Instance->colorZones[stray->ColorIndex];
  auto& collider = stray->object().Require<Collider>();
  const int before = zone.MatchingBeadCount();

  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before);
  zone.OnTriggerEnter(collider);
  zone.OnTriggerEnter(collider);
  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before + 1);
  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before);

  // One that falls on the table comes back.
  stray->object().SetPosition({3, 0.5f, 0});
  RunSeconds(2);
  EXPECT_LT(Length(stray->object().Position()), 1.1f);
}

}  // namespace
}  // namespace Hometide::BeadSortingGame
