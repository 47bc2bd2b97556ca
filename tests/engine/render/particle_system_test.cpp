/*
 * Steps particle systems through time and counts their living particles. One test follows bursts
 * in a child system started through its parent; the other follows a steady loop that is stopped
 * and then cleared.
 */
#include "engine/render/particle_system.h"

#include "tests/support/engine_test.h"

namespace Hometide {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, BurstsComeOnTimeAndTheSystemLivesUntilItsLastParticleDies) {
  Object& root = NewObject("Confetti");
  auto& parent = root.Add<ParticleSystem>();
  auto& system = root.AddChild("Bits").Add<ParticleSystem>(ParticleEffect{.bursts = {{0, 5}, {0.5f, 3}}});
  EXPECT_FALSE(system.IsAlive());
  parent.Play();
  // The times add up to 0.2, 0.7 and 1.2 seconds: the first burst, both bursts, and the second
  // alone after the first has died.
  for (const auto& [seconds, count] : {std::pair{0.2f, 5u}, {0.5f, 8u}, {0.5f, 3u}}) {
    RunSeconds(seconds);
    EXPECT_EQ(system.Particles().size(), count);
    EXPECT_TRUE(system.IsAlive());
  }
  RunSeconds(0.5f);
  EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilStoppedAndLeavesTheGamesRandomNumbersAlone) {
  RandomStream untouched = Random::Stream();
  auto& system = NewObject("Jet").Add<ParticleSystem>(
      ParticleEffect{.duration = 0.3f, .looping = true, .playOnEnable = true, .rate = 10, .lifetime = {9}});
  // 2.05 seconds at 10 a second make 20.5, so 20 particles, with room for rounding. The long
  // lifetime keeps them all.
  RunSeconds(2.05f);
  EXPECT_EQ(system.Particles().size(), 20u);
  system.Stop();
  RunSeconds(1);
  EXPECT_EQ(system.Particles().size(), 20u);
  system.Clear();
  EXPECT_FALSE(system.IsAlive());
  EXPECT_EQ(Random::Stream().Next(), untouched.Next());
}

}  // namespace
}  // namespace Hometide
