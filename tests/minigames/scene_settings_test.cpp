/*
 * Opens the playable games one after another, follows each with an empty scene, and checks that
 * gravity, time scale, skybox and shadow distance are back at their defaults. A second test checks
 * the scaling of the shadow distance on plain numbers.
 */
#include "minigames/kit/scene_settings.h"
#include "app/playable_games.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "tests/game_support/game_test.h"

namespace Hometide {
namespace {

using SceneSettingsTest = GameTest;

TEST_F(SceneSettingsTest, NoGameLeavesItsSettingsToTheNextScene) {
  StartLevel("Dart");
  std::vector<SceneEntry> scenes = Scenes::InBuild();
  // This scene sets nothing up, so a changed value found in it was left behind by the game before.
  scenes.push_back({"Empty", [] {}});
  Scenes::SetBuild(scenes);

  for (const PlayableGame& game : PlayableGames()) {
    SCOPED_TRACE(game.name);
    // The counter carries on from game to game, so a new level shows as a rise over this value.
    const int seen = LevelsSeen();
    game.Open(0);
    ASSERT_TRUE(RunUntil([&] { return LevelsSeen() > seen; }));
    RunSeconds(0.6f);
    // A throw changes gravity.
    Drag({200, 300}, {300, 420});
    RunSeconds(0.2f);

    Scenes::Load("Empty");
    RunFrames(2);
    ASSERT_EQ(Scenes::ActiveName(), "Empty");
    EXPECT_EQ(Physics::Gravity(), Physics::kDefaultGravity);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(RenderSettings::Current().skybox, nullptr);
    EXPECT_EQ(RenderSettings::Current().shadowDistance, RenderSettings{}.shadowDistance);
  }
}

TEST(SceneSettingsScaleTest, AShadowDistanceGrowsWithACameraThatReachesFartherThanARoom) {
  struct Case {
    float shadowDistance, cameraReach, scaled;
  };

  // Up to a reach of 7 the distance stays as it is; beyond that it grows by reach / 7. So 10 at a
  // reach of 42 becomes 10 * 42 / 7 = 60, while 5 at a reach of 6 stays 5.
  for (const Case& c : {Case{7, 5, 7}, Case{7, 7, 7}, Case{7, 24.9f, 24.9f}, Case{5, 13.5f, 13.5f * 5 / 7},
                        Case{10, 42, 60}, Case{5, 6, 5}}) {
    EXPECT_FLOAT_EQ(MiniGame::SceneSettings::ScaledShadowDistance(c.shadowDistance, c.cameraReach), c.scaled)
        << c.shadowDistance << " for a camera that reaches " << c.cameraReach;
  }
}

}  // namespace
}  // namespace Hometide
