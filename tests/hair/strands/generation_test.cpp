#include "hair/strands/guide_set.h"
#include "hair/strands/perlin.h"
#include "hair/strands/random_utility.h"
#include "hair/strands/strand_generator.h"
#include "tests/hair/strands/strand_fixtures.h"
#include "tests/support/engine_test.h"

namespace Hometide::Tressora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StrandRandom, DrawsFromTheStateBeforeEachXorshiftStep) {
  RandomUtility::Random random(1);
  EXPECT_EQ(random.Float(), 0);
  EXPECT_EQ(random.SetNextState(), 270369u);
  EXPECT_EQ(RandomUtility::Random(0).SetNextState(), 1851936439u);
  EXPECT_EQ(RandomUtility::Random(0x80000000u).Int(-10, 10), 0);
  EXPECT_THROW(random.Int(2, 1), std::invalid_argument);
  for (int i = 0; i < 100; ++i) EXPECT_LE(Length(RandomUtility::InsideUnitCircleUniform(random)), 1);
}

TEST(Perlin, MatchesTheReferenceAndVanishesOnTheLattice) {
  EXPECT_NEAR(Perlin::Noise(Vec3(3.14f, 42, 7)), 0.13692f, 1e-4f);
  EXPECT_EQ(Perlin::Noise(Vec3(-3, 255, 256)), 0);
  EXPECT_EQ(Perlin::Noise(Vec2(4, -1)), 0);
  EXPECT_FLOAT_EQ(Perlin::Fbm(0.3f, 2), Perlin::Noise(0.3f) / 2 + Perlin::Noise(0.6f) / 4);
}

TEST(Guide, StaysOnItsOwnPointsWhateverItsLastSpan) {
  Guide guide = HangingGuide(kZero, 3, 1);
  guide.segments.back().localPosition.y = -4;
  EXPECT_THAT(guide.GetLocalPosition(0.9f), IsNear({0, -3.6f, 0}));
  EXPECT_THAT(HangingGuide(kOne, 3, 0).GetLocalPosition(0.5f), IsNear(kOne));
  EXPECT_THROW(guide.GetLocalPosition(1.1f), std::out_of_range);
}

TEST(GuideSet, BlendsOnlyTheMixedLocksThatExistByInverseSquareDistance) {
  Guide near = HangingGuide({1, 0, 0});
  Guide far = HangingGuide({-2, 0, 0});
  const Guide plain = HangingGuide({0, 0, 1.5f});
  const Guide* candidates[] = {&far, &plain, &near};
  EXPECT_THAT(GuideSet(kZero, candidates).Guides(), testing::ElementsAre(&near));

  near.mixedLock = far.mixedLock = true;
  const GuideSet set(kZero, candidates);
  EXPECT_THAT(set.Guides(), testing::ElementsAre(&near, &far));
  EXPECT_THAT(set.GetLerpPosition(0, kZero, 0), IsNear({0.8f * 1 - 0.2f * 2, 0, 0}));
  EXPECT_THAT(set.GetLerpPosition(0, kUp, 1), IsNear(near.Start()));
}

TEST(StrandGenerator, LaysStrandsOutInSlotsWithWorldLengthsAndAngles) {
  Hairstyle style = Tuft(3, {-0.25f, 0, 0});
  style.rootRadius = 0;
  style.maxSegmentCount = 10;
  const GeneratedHair hair = GenerateStrands(style, Trs(kUp, kNoRotation, Vec3(2)));
  ASSERT_EQ(hair.segments.size(), 30u);
  const Strand& strand = hair.strands[2];
  EXPECT_EQ(strand.firstSegmentIndex, 20);
  EXPECT_EQ(strand.segmentCount, 8);
  EXPECT_NEAR(strand.angle, 90, 1e-3f);
  EXPECT_EQ(hair.segments[20].canMove, 0);
  EXPECT_EQ(hair.segments[21].canMove, 1);
  EXPECT_NEAR(hair.segments[20].length, 0.125f, 1e-5f);
  EXPECT_THAT(hair.segments[27].pos, IsNear({-0.5f, 0.125f, 0}));
  EXPECT_EQ(hair.segments[27].length, 0);
  EXPECT_EQ(hair.segments[28].pos, kZero);
}

TEST(StrandGenerator, KeepsToARootsZoneUnlessItHasNoGuide) {
  const auto tipOfRootIn = [](int zone) {
    Hairstyle style;
    style.rootRadius = 0;
    style.roots = {{zone, {0.1f, 0, 1}}, {Root::A, {0, 0, 1}}, {Root::B, {1, 0, 1}}};
    style.guides = {HangingGuide({0, 0, 1}, 2, 1), HangingGuide({1, 0, 1}, 2, 2)};
    const auto segments = GenerateStrands(style).segments;
    return std::ranges::find_if(segments,
                                [](const StrandSegment& segment) {
                                  return segment.rate == 1 && Approximately(segment.pos.x, 0.1f);
                                })
        ->pos.y;
  };
  EXPECT_FLOAT_EQ(tipOfRootIn(Root::B), -2);
  EXPECT_FLOAT_EQ(tipOfRootIn(Root::C), -1);
  EXPECT_THAT([&] { tipOfRootIn(6); }, ThrowsMessage<std::invalid_argument>(HasSubstr("unknown zone 6")));
}

TEST(StrandGenerator, RefusesOneSlotAndSurvivesCoincidentPoints) {
  Hairstyle style = Tuft(2);
  style.maxSegmentCount = 1;
  EXPECT_THAT([&] { GenerateStrands(style); },
              ThrowsMessage<std::invalid_argument>(HasSubstr("Abnormal segment count 1 in strand 0")));

  style.maxSegmentCount = 4;
  style.guides = {HangingGuide(style.roots.Get()[0].localPos, 4, 0)};
  EXPECT_EQ(GenerateStrands(style).segments[0].length, 0);
}

}  // namespace
}  // namespace Hometide::Tressora
