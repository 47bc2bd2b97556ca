/*
 * Checks how beads are dealt, how sectors count them and how well the colours can be told apart.
 * The sector tests call OnTriggerEnter and OnTriggerExit by hand on a dealt level, so that they
 * can repeat or reorder events at will. The colour tests go through the level data, or compare the
 * textures on the beads of a started level.
 */
#include <map>
#include <set>

#include "minigames/hair/bead_sorting/game_manager.h"
#include "tests/game_support/game_test.h"

namespace Hometide::BeadSortingGame {
namespace {

using BeadSortingTest = GameTest;

TEST_F(BeadSortingTest, ColoursAreDealtInEqualRunsHoweverFewTheBeads) {
  // Seven beads in three colours make runs of two, and the one left over begins again at colour 0.
  EXPECT_THAT(ColorPlan(7, 3), testing::ElementsAre(0, 0, 1, 1, 2, 2, 0));
  EXPECT_THAT(ColorPlan(1, 4), testing::ElementsAre(0));
  // Two colours with one spawn zone must be refused, and so must zone 1 where there is a single
  // colour.
  EXPECT_THROW(Validate({.colors = {kWhite, kBlack}, .spawnZones = {0}}), std::invalid_argument);
  EXPECT_THROW(Validate({.colors = {kWhite}, .spawnZones = {1}}), std::invalid_argument);
}

TEST_F(BeadSortingTest, ASectorCountsABeadOnceAndOnlyGivesUpOneThatItCounted) {
  StartLevel("BeadSorting", 0);
  RunSeconds(2);
  const auto beads = FindAll<Bead>();
  // The result is used without a check for the end, so level 0 must deal at least one bead outside
  // its own sector.
  const auto stray =
      *std::ranges::find_if(beads, [](const auto& bead) { return !bead->IsInCorrectColorZone(); });
  ColorZone& zone = *GameManager::Instance->colorZones[stray->ColorIndex];
  auto& collider = stray->object().Require<Collider>();
  const int before = zone.MatchingBeadCount();

  // An exit without an entry before it must not lower the count.
  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before);
  zone.OnTriggerEnter(collider);
  zone.OnTriggerEnter(collider);
  // Two entries and one exit leave the bead counted once. The second exit, further down, is the
  // one that takes it out.
  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before + 1);
  zone.OnTriggerExit(collider);
  EXPECT_EQ(zone.MatchingBeadCount(), before);

  // One that falls on the table comes back.
  stray->object().SetPosition({3, 0.5f, 0});
  // Time for the bead to be brought back within 1.1 of the middle.
  RunSeconds(2);
  EXPECT_LT(Length(stray->object().Position()), 1.1f);
}

TEST_F(BeadSortingTest, ASectorMarksBeadsOfAnotherColourUntilTheyLeaveOrTheTubeCarriesThem) {
  StartLevel("BeadSorting", 0);
  RunSeconds(2);
  const auto beads = FindAll<Bead>();
  Bead& bead = *beads.front();
  // The other sector of the two.
  ColorZone& zone = *GameManager::Instance->colorZones[1 - bead.ColorIndex];
  auto& collider = bead.object().Require<Collider>();
  const auto badgeShown = [&] {
    // The badge is read after a quarter of a second, so that it has had time to appear or go.
    RunSeconds(0.25f);
    return zone.strayBadge->IsActive();
  };
  // Take out whatever strays the deal left there, then put this one in.
  for (const auto& other : beads)
    if (other->ColorIndex == bead.ColorIndex) zone.OnTriggerExit(other->object().Require<Collider>());
  EXPECT_FALSE(zone.HoldsStrays());
  // Taken after the exits above, so the later comparison sees just the effect of the new stray.
  const int counted = zone.MatchingBeadCount();

  zone.OnTriggerEnter(collider);
  EXPECT_TRUE(zone.HoldsStrays());
  EXPECT_TRUE(badgeShown());
  EXPECT_EQ(zone.MatchingBeadCount(), counted);  // the share counts only its own colour
  // The bead has not left the sector, yet while the tube holds it, it is no stray.
  bead.SetHeldByTube(true);
  EXPECT_FALSE(zone.HoldsStrays());
  bead.SetHeldByTube(false);
  zone.OnTriggerExit(collider);
  EXPECT_FALSE(zone.HoldsStrays());
  EXPECT_FALSE(badgeShown());
}

/// Degrees round the colour wheel.
float Hue(Color color) {
  const float high = std::max({color.r, color.g, color.b});
  const float range = high - std::min({color.r, color.g, color.b});
  // Greys have no hue, and the division below would be by zero; they count as 0, the same as red.
  if (range == 0) return 0;
  // Places the colour in sixths of the wheel, from its strongest channel: (1, 0.5, 0) gives 0.5,
  // which is 30 degrees.
  const float sixth = high == color.r   ? (color.g - color.b) / range
                      : high == color.g ? 2 + (color.b - color.r) / range
                                        : 4 + (color.r - color.g) / range;
  // Magenta (1, 0, 1) comes out at -60 and is wrapped to 300.
  return Repeat(60 * sixth, 360);
}

TEST(BeadSortingLevels, NoLevelAsksToTellNeighbouringHuesApart) {
  constexpr float kNearest = 35;  // red and orange lie 27 degrees apart
  for (size_t index = 0; index < Levels().size(); ++index) {
    const auto& colors = Levels()[index].colors;
    for (size_t i = 0; i < colors.size(); ++i) {
      for (size_t j = i + 1; j < colors.size(); ++j) {
        const float apart = std::abs(Hue(colors[i]) - Hue(colors[j]));
        // The shorter way round counts: hues 350 and 10 differ by 340, but lie 20 degrees apart.
        EXPECT_GE(std::min(apart, 360 - apart), kNearest)
            << "level " << index << ", colours " << i << ", " << j;
      }
    }
  }
}

TEST_F(BeadSortingTest, EachColourOfBeadsWearsItsOwnMark) {
  StartLevel("BeadSorting", 4);
  RunFrames();
  std::map<int, std::set<const Texture*>> marks;
  for (const auto& bead : FindAll<Bead>())
    marks[bead->ColorIndex].insert(bead->renderer->SharedMaterial()->GetTexture().get());
  // Each colour of the level must have at least one bead, or its mark would go unchecked.
  ASSERT_EQ(marks.size(), Levels()[4].colors.size());
  std::set<const Texture*> distinct;
  for (const auto& [color, textures] : marks) {
    EXPECT_EQ(textures.size(), 1) << "colour " << color;
    distinct.insert(*textures.begin());
  }
  // The set drops repeats, so two colours with the same texture would make it smaller.
  EXPECT_EQ(distinct.size(), marks.size());
}

}  // namespace
}  // namespace Hometide::BeadSortingGame
