#include "art/sounds.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Hometide::Art {
namespace {

TEST(Sounds, AreAudibleAndFreeOfClippingAndCracks) {
  for (const AudioClipRef& clip :
       {NeutralClickSound(), PositiveClickSound(), NegativeClickSound(), WaterSound()}) {
    const auto [lowest, highest] = std::ranges::minmax(clip->samples);
    EXPECT_NEAR(std::max(-lowest, highest), 0.6f, 0.3f) << clip->name;
    // From the last sample on to the first: clicks begin and end in silence, and the water loops.
    float previous = clip->samples.back();
    EXPECT_NEAR(previous, clip->samples.front(), 0.06f) << clip->name;
    for (const float sample : clip->samples) {
      ASSERT_NEAR(sample, previous, 0.3f) << clip->name;
      previous = sample;
    }
  }
}

}  // namespace
}  // namespace Hometide::Art
