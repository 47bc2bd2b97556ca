/*
 * Checks for five games that a level list registered as a data asset under the game's list name
 * replaces the built-in table. The helper counts the pieces of the last built-in level, registers
 * a list holding that level alone, and expects the same count at level 0.
 */
#include "engine/scene/resources.h"
#include "minigames/household/dishwasher/dish.h"
#include "minigames/household/dishwasher/levels.h"
#include "minigames/household/garbage_drag/garbage.h"
#include "minigames/household/garbage_drag/levels.h"
#include "minigames/household/lunchbox/levels.h"
#include "minigames/household/packing/item.h"
#include "minigames/household/socks_matching/item.h"
#include "minigames/household/socks_matching/levels.h"
#include "minigames/household/suitcase_sorting/levels.h"
#include "tests/game_support/game_test.h"

namespace Hometide {
namespace {

class LevelListTest : public GameTest {
protected:
  /// A list of one level put under the game's list name is the list that the game plays: level 0 is then
  /// the built-in table's last one.
  template <class Level, class Piece>
  void ExpectListLoadedByName(const std::string& game, const std::vector<Level>& builtIn) {
    SCOPED_TRACE(game);
    // Counted before the asset is added, because this index exists only in the built-in table.
    // With seven levels it is level 6, whose count must later turn up at level 0.
    StartLevel(game, static_cast<int>(builtIn.size()) - 1);
    const size_t wanted = FindAll<Piece>().size();
    StartLevel(game, 0);
    // With equal counts, the last check would pass even if the new list were ignored.
    ASSERT_NE(FindAll<Piece>().size(), wanted) << "The first and last levels should differ in their pieces.";

    Resources<std::vector<Level>>::Add(Level::kListName, {builtIn.back()});
    StartLevel(game, 0);
    EXPECT_EQ(FindAll<Piece>().size(), wanted);
  }
};

TEST_F(LevelListTest, EachListIsTheDataAssetOfItsName) {
  ExpectListLoadedByName<Dishwasher::Level, Dishwasher::Dish>("Dishwasher", Dishwasher::Levels());
  ExpectListLoadedByName<SocksMatching::Level, SocksMatching::Item>("SocksMatching", SocksMatching::Levels());
  // This game and the next share a piece type but have separate lists, so each is checked.
  ExpectListLoadedByName<Lunchbox::Level, Packing::Item>("Lunchbox", Lunchbox::Levels());
  ExpectListLoadedByName<SuitcaseSorting::Level, Packing::Item>("SuitcaseSorting", SuitcaseSorting::Levels());
  ExpectListLoadedByName<GarbageSeparate::Level, GarbageSeparate::Garbage>("GarbageDrag",
                                                                           GarbageSeparate::Levels());
}

}  // namespace
}  // namespace Hometide
