/*
 * Simulates a single cord of length 1, pinned at one end, until it comes to rest, first hanging
 * freely and then against a ball.
 */
#include "engine/cloth/cloth.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using ClothTest = EngineTest;

TEST_F(ClothTest, HangsFromItsPinsAndGivesWayToABall) {
  Object& holder = NewObject("Net", {0, 3, 0});
  auto& cloth = holder.Add<Cloth>(ClothPattern{{{kZero, true}, {kRight}}, {{0, 1}}});
  // Moves the pin along with its holder; the free end has to follow and settle below it.
  holder.Translate(kForward);
  RunSeconds(6);
  EXPECT_THAT(cloth.Positions()[0], IsNear({0, 3, 1}));
  EXPECT_THAT(cloth.Positions()[1], IsNear({0, 2, 1}, 0.01f));

  const Vec3 centre{0.1f, 2, 1};
  cloth.sphereColliders = {NewObject("Ball", centre).SetLocalScale(2).Add<SphereCollider>(0.2f)};
  RunSeconds(6);
  // The ball's radius is 0.2 x 2 = 0.4. Its centre is 0.1 off the hanging point, so there is a
  // side to push towards, and the cord must not stretch.
  EXPECT_NEAR(Distance(cloth.Positions()[1], centre), 0.4f + cloth.cordRadius, 0.01f);
  EXPECT_NEAR(Distance(cloth.Positions()[1], cloth.Positions()[0]), 1, 0.01f);
}

}  // namespace
}  // namespace Hometide
