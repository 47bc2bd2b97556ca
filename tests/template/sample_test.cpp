/*
 * Plays the sample through its menus, shop, gallery and a level, using its real content. SetUp
 * launches a run on the data folder of the test, and a further Launch starts a new run on the same
 * folder, which shows what was saved. Tests act by tapping elements or by calling the shop and
 * gallery modules, and both ways change the same state. Waits after taps matter, because menus and
 * scenes need frames to follow.
 */
#include "template/sample/sample.h"

#include "engine/canvas/canvas.h"
#include "engine/input/haptics.h"
#include "engine/scene/find.h"
#include "engine/scene/resources.h"
#include "template/gallery/gallery_menu.h"
#include "template/gallery/gallery_module.h"
#include "template/hub/hub_template.h"
#include "template/sample/game_manager.h"
#include "template/shop/shop_menu.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"
#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

class SampleTest : public EngineTest {
protected:
  void SetUp() override { Launch(); }

  void Launch() {
    Restart();
    App().Start(Demo::SampleContent());
    RunSeconds(0.5f);
  }

  void TapOn(const Object& element) {
    // Aims at the element's place on screen, so the tap goes through real input handling and would
    // miss an element that is covered.
    Tap(element.Require<RectTransform>().ScreenCenter());
    RunSeconds(0.8f);
  }

  void TapOn(const char* path) { TapOn(*FindObject("MainMenu")->Find(path)); }

  static ShopModule& shop() { return Tessary::Shop(); }

  static GalleryModule& gallery() { return Tessary::Gallery(); }

  static ShopMenu& shopMenu() { return *FindFirst<ShopMenu>(); }

  static std::string Worn(const char* category) { return shop().GetActiveCustomization(category)->ID; }
};

TEST_F(SampleTest, WhatIsBoughtIsKeptAndWhatIsOnlyTriedOnIsNot) {
  shop().IncrementCoins(100, true);
  TapOn("Shop");
  const auto buyAlpha = [] { return shopMenu().buyButton->object().Require<CanvasGroup>().alpha; };
  TapOn((*shopMenu().grid)[1].object());
  EXPECT_EQ(buyAlpha(), 1);
  TapOn(shopMenu().buyButton->object());
  // Tried on without being bought: the crown is worn at once, but the dimmed button and the
  // refused purchase show that the coins left do not cover it. Closing the shop puts the bought
  // cap back on.
  TapOn((*shopMenu().grid)[5].object());
  EXPECT_EQ(Worn("accessory"), "hat_crown");
  EXPECT_EQ(buyAlpha(), 0.75f);
  EXPECT_FALSE(shopMenu().BuyItem(false));
  TapOn(shopMenu().closeButton->object());
  EXPECT_EQ(Scenes::ActiveName(), "GameplayScene");
  EXPECT_EQ(Worn("accessory"), "hat_cap");

  Launch();
  EXPECT_EQ(Worn("accessory"), "hat_cap");
  // The cap cost 80 of the 100 coins, and both the purchase and the balance came through the
  // restart.
  EXPECT_EQ(shop().Coins(), 20);
  shop().ResetSettings();
  EXPECT_FALSE(shop().IsCustomizationUnlocked("hat_cap"));
  EXPECT_EQ(Worn("accessory"), "hat_none");
}

TEST_F(SampleTest, ADrawStopsOnItsPrizeAndMakesTheNextDearer) {
  shop().IncrementCoins(1000, false);
  TapOn("Shop");
  shopMenu().OnTabClicked(1);
  for (int draw = 0; draw < 2; ++draw) {
    TapOn(shopMenu().buyButton->object());
    // The call reports success while a draw is running, but the total below shows just two
    // payments.
    EXPECT_TRUE(shopMenu().BuyItem(false)) << "A press during a draw costs nothing.";
    RunSeconds(6);
  }
  EXPECT_EQ(shop().Coins(), 1000 - 100 - 150);
  // Each draw makes the next dearer by half: 100, 150, then 225.
  EXPECT_EQ(shop().CalculateRandomUnlockPrice(shop().GetActiveTab()), 225);
  EXPECT_NE(Worn("skin"), "skin_blue");
  EXPECT_TRUE(shop().IsCustomizationUnlocked(Worn("skin")));
  EXPECT_GT(Haptics::PlayCount(Haptic::Selection), 2 * ShopMenu::kFewestMoves);
}

TEST_F(SampleTest, FreeItemsComeAtTheDefaultIntervalsWhenTheOwnAreUnusable) {
  // A length of zero makes the whole list unusable, including the valid 3 in front of it.
  shop().Configuration()->freeUnlockIntervals = {3, 0};
  std::vector<int> unlockedAt;
  for (int step = 1; step <= 40; ++step) {
    ShopConfiguration::UnlockProgress progress;
    if (shop().IsCustomizationUnlocked(*shop().GetNextFreeCustomizationItem(true, progress)))
      unlockedAt.push_back(step);
  }
  // The gaps are 4, 8, 12 and 12, so the last interval repeats once the list is used up.
  EXPECT_THAT(unlockedAt, testing::ElementsAre(4, 12, 24, 36));
}

TEST_F(SampleTest, UnconfiguredMenusCloseAgainAndSaveNothing) {
  EndRun();
  // Removed while no run is active. A file found at the end can then only have been written by the
  // run with the unconfigured menus.
  std::filesystem::remove(dataFolder.Path() / ShopSaveData::kFileName);
  Restart();
  Resources<ObjectTemplate>::Add("Tessary", Hub::BuildFullHub);
  Resources<GalleryConfiguration>::Add("GalleryConfiguration", {});
  App().Start({.beforeFirstScene = {Tessary::Initialize}});
  RunFrames();
  for (const auto menu : {UIElementType::ShopMenu, UIElementType::GalleryMenu}) {
    Tessary::UI().Show(menu);
    RunSeconds(0.5f);
    EXPECT_FALSE(Tessary::UI().IsVisible(menu));
  }
  EXPECT_EQ(LoggedCount("Call SetConfiguration before displaying"), 2);
  EXPECT_FALSE(std::filesystem::exists(SavePath<ShopSaveData>()));
}

TEST_F(SampleTest, RandomReplayStaysInTheListAndKeepsBonusLevelsForBonusCheckpoints) {
  // The pairs cover full checkpoints, a level left over, fewer levels than one checkpoint, a
  // single level, and checkpoints of zero length.
  for (const auto [levels, checkpoints] : {std::pair(6, 3), {7, 3}, {2, 3}, {1, 1}, {3, 0}}) {
    GalleryConfiguration configuration{.CheckpointsPerLevel = checkpoints, .HasBonusLevels = true};
    for (int i = 0; i < levels; ++i) configuration.Levels.push_back({std::to_string(i)});
    gallery().SetConfiguration(Resources<GalleryConfiguration>::Load("GalleryConfiguration"));
    gallery().SetConfiguration(&configuration);
    gallery().UnlockAllLevels();
    // The counts follow the file when it is taken up again.
    GalleryConfiguration reloaded = configuration;
    gallery().SetConfiguration(&reloaded);
    ASSERT_TRUE(gallery().PlayingRandomLevels());
    for (int draw = 0; draw < 30; ++draw) {
      const int before = gallery().ActiveLevelIndex();
      gallery().IncrementActiveLevel();
      const int level = gallery().ActiveLevelIndex();
      // With a single level there is nothing else to draw, so a repeat is allowed there alone.
      EXPECT_TRUE(level != before || levels == 1);
      // With checkpoints of three, indices 2 and 5 are the bonus levels and must come up exactly
      // when a bonus level is being played. Of seven levels, index 6 belongs to no full checkpoint
      // and must not be drawn.
      EXPECT_TRUE(levels < 6 || (level < 6 && (level % 3 == 2) == gallery().PlayingBonusLevel()));
    }
    // The module was given the address of a local object, so the loaded configuration takes its
    // place before that object goes out of scope.
    gallery().SetConfiguration(Resources<GalleryConfiguration>::Load("GalleryConfiguration"));
  }
}

TEST_F(SampleTest, TheGalleryCountsLevelsAsTheyArePassed) {
  GalleryConfiguration configuration = GalleryConfiguration::CreateFrom({"A", "B", "C"}, {});
  gallery().ResetSettings();
  gallery().SetConfiguration(&configuration);
  const auto counted = [] {
    return std::pair(gallery().CompletedLevelCount(), gallery().PlayingRandomLevels());
  };
  EXPECT_EQ(counted(), std::pair(0, false));
  const std::tuple<std::function<void()>, int, bool, const char*> steps[] = {
      {[] { gallery().SubmitScore("A", 50); }, 1, false, "a first pass"},
      {[] { gallery().SubmitScore("A", 80); }, 1, false, "a better score"},
      {[] { gallery().SubmitScore("X", 10); }, 2, false, "a level that is not in the list"},
      {[] { gallery().UnlockAllLevels(); }, 2, false, "unlocking all"},
      {[] { gallery().SubmitScore("B", 10); }, 2, false, "a level that unlocking passed"},
      {[] { gallery().SubmitScore("Y", 10); }, 3, true, "a third level"},
      {[] { gallery().ResetSettings(); }, 0, true, "a new file"},
  };
  // The steps build on each other, so their order matters. "X" and "Y" count although the list
  // lacks them, a better score for "A" does not, and neither does "B" once unlocking has passed
  // it. Random play begins when the count reaches 3, the length of the list.
  for (const auto& [step, completed, random, what] : steps) {
    step();
    EXPECT_EQ(counted(), std::pair(completed, random)) << what;
  }
  gallery().SetConfiguration(Resources<GalleryConfiguration>::Load("GalleryConfiguration"));
}

TEST_F(SampleTest, AWinPaysOutUnlocksTheNextLevelAndMovesOnOnce) {
  TapOn("Start");
  // With the opponent set far to the side and the player in the middle, the level is won without
  // steering.
  FindFirst<Demo::AI>()->object().SetPosition({9, 1, 0});
  FindFirst<Demo::Player>()->object().SetPosition({0, 0.75f, 0});
  RunSeconds(5);
  for (int tap = 0; tap < 7; ++tap) Tap({270, 480});
  RunSeconds(6);
  EXPECT_EQ(gallery().ActiveLevel().ID, "level_2");
  EXPECT_EQ(FindAll<Demo::AI>().size(), 2);
  // The payout equals the score of the level, which is why the coins can stand for the score in
  // the text checked below.
  EXPECT_EQ(shop().Coins(), gallery().GetHighscore("level_1"));

  // A poorer score sent in later must not replace the better one.
  gallery().SubmitScore("level_1", 3);
  TapOn("Gallery");
  const GalleryMenu& menu = *FindFirst<GalleryMenu>();
  EXPECT_EQ((*menu.grid)[0].text->text, fmt::format("Score: {}%", shop().Coins()));
  EXPECT_TRUE((*menu.grid)[1].IsUnlocked());
  // The third level is not open yet, so trying to play it gives one warning and starts nothing.
  TapOn((*menu.grid)[2].object());
  TapOn(menu.playButton->object());
  EXPECT_EQ(Haptics::PlayCount(Haptic::Warning), 1);

  // More opponents than spawn points.
  gallery().SetActiveLevel("level_10");
  Launch();
  EXPECT_EQ(FindAll<Demo::Character>().size(), 8);
}

}  // namespace
}  // namespace Hometide
