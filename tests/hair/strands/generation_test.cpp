/*
 * Checks how hair grows from roots and guides, from the random numbers and noise up to the indices
 * of the ribbon mesh. GuideSet chooses and blends guides for a root, GenerateStrands turns a
 * Hairstyle into strands with slots in one shared segment array, and RibbonIndices builds
 * triangles from those strands. Random draws are part of the contract: the same style has to give
 * the same hair.
 */
#include "engine/core/random.h"
#include "hair/strands/guide_set.h"
#include "hair/strands/perlin.h"
#include "hair/strands/random_utility.h"
#include "hair/strands/strand_generator.h"
#include "hair/strands/strand_mesh.h"
#include "tests/hair/strands/strand_fixtures.h"
#include "tests/support/engine_test.h"

namespace Hometide::Tressora {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(StrandRandom, DrawsFromTheStateBeforeEachXorshiftStep) {
  RandomUtility::Random random(1);
  EXPECT_EQ(random.Float(), 0);
  // The Float above used state 1 and stepped it to 270369, which this call returns before stepping
  // again.
  EXPECT_EQ(random.SetNextState(), 270369u);
  // Xorshift can never leave the state 0, so a seed of 0 has to be replaced.
  EXPECT_EQ(RandomUtility::Random(0).SetNextState(), 1851936439u);
  // This state lies halfway through the 32-bit range, so it gives the middle of -10 to 10.
  EXPECT_EQ(RandomUtility::Random(0x80000000u).Int(-10, 10), 0);
  EXPECT_THROW(random.Int(2, 1), std::invalid_argument);
  for (int i = 0; i < 100; ++i) EXPECT_LE(Length(RandomUtility::InsideUnitCircleUniform(random)), 1);
}

TEST(Perlin, MatchesTheReferenceAndVanishesOnTheLattice) {
  EXPECT_NEAR(Perlin::Noise(Vec3(3.14f, 42, 7)), 0.13692f, 1e-4f);
  EXPECT_EQ(Perlin::Noise(Vec3(-3, 255, 256)), 0);
  EXPECT_EQ(Perlin::Noise(Vec2(4, -1)), 0);
  // Each octave doubles the frequency and halves the weight, beginning with a half.
  EXPECT_FLOAT_EQ(Perlin::Fbm(0.3f, 2), Perlin::Noise(0.3f) / 2 + Perlin::Noise(0.6f) / 4);
}

TEST(Guide, StaysOnItsOwnPointsWhateverItsLastSpan) {
  Guide guide = HangingGuide(kZero, 3, 1);
  guide.segments.back().localPosition.y = -4;
  // The rate is a share of the guide's length, which is now 4, so 0.9 lies 3.6 below the start.
  EXPECT_THAT(guide.GetLocalPosition(0.9f), IsNear({0, -3.6f, 0}));
  // A guide without length must give its start and not divide by zero.
  EXPECT_THAT(HangingGuide(kOne, 3, 0).GetLocalPosition(0.5f), IsNear(kOne));
  EXPECT_THROW(guide.GetLocalPosition(1.1f), std::out_of_range);
}

TEST(GuideSet, BlendsOnlyTheMixedLocksThatExistByInverseSquareDistance) {
  Guide near = HangingGuide({1, 0, 0});
  Guide far = HangingGuide({-2, 0, 0});
  const Guide plain = HangingGuide({0, 0, 1.5f});
  const Guide* candidates[] = {&far, &plain, &near};
  EXPECT_THAT(GuideSet(kZero, candidates).Guides(), testing::ElementsAre(&near));

  // Now the mixed locks are blended, and plain stays out although it is nearer than far.
  near.mixedLock = far.mixedLock = true;
  const GuideSet set(kZero, candidates);
  EXPECT_THAT(set.Guides(), testing::ElementsAre(&near, &far));
  // The squared distances are 1 and 4, so the weights 1 and 1/4 become 0.8 and 0.2.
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
  // Every strand owns 10 slots, so the third begins at 20. It fills 8 of them, and the last two
  // stay zero.
  EXPECT_EQ(strand.firstSegmentIndex, 20);
  EXPECT_EQ(strand.segmentCount, 8);
  EXPECT_NEAR(strand.angle, 90, 1e-3f);
  EXPECT_EQ(hair.segments[20].canMove, 0);
  EXPECT_EQ(hair.segments[21].canMove, 1);
  EXPECT_NEAR(hair.segments[20].length, 0.125f, 1e-5f);
  // Seven spans of 0.125 hang down from the root at height 1: 1 - 0.875 = 0.125. The x of -0.25 is
  // doubled by the scale.
  EXPECT_THAT(hair.segments[27].pos, IsNear({-0.5f, 0.125f, 0}));
  EXPECT_EQ(hair.segments[27].length, 0);
  EXPECT_EQ(hair.segments[28].pos, kZero);
}

TEST(StrandGenerator, KeepsToARootsZoneUnlessItHasNoGuide) {
  const auto tipOfRootIn = [](int zone) {
    Hairstyle style;
    style.rootRadius = 0;
    // The roots A and B lie on the starts of the two guides and so give them their zones.
    style.roots = {{zone, {0.1f, 0, 1}}, {Root::A, {0, 0, 1}}, {Root::B, {1, 0, 1}}};
    style.guides = {HangingGuide({0, 0, 1}, 2, 1), HangingGuide({1, 0, 1}, 2, 2)};
    const auto segments = GenerateStrands(style).segments;
    // The roots are shuffled, so the tip is found by its rate and x. There must be one, as the
    // result is dereferenced unchecked.
    return std::ranges::find_if(segments,
                                [](const StrandSegment& segment) {
                                  return segment.rate == 1 && Approximately(segment.pos.x, 0.1f);
                                })
        ->pos.y;
  };
  // Zone B holds to its own guide of length 2, though the other is nearer. Zone C has no guide and
  // takes the nearest, of length 1.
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
  // All points of this guide coincide with the root, so a length of 0 must come out, without a
  // division by it.
  style.guides = {HangingGuide(style.roots.Get()[0].localPos, 4, 0)};
  EXPECT_EQ(GenerateStrands(style).segments[0].length, 0);
}

TEST(StrandGenerator, SeedsTheSharedStreamSoThatTheHairIgnoresEarlierDraws) {
  Hairstyle style = Tuft(5);
  style.roots.Add({Root::B, {0.1f, 0, -0.25f}});
  style.roots.Add({Root::A, {-0.1f, 0, -0.25f}});
  style.hairDensity = 2;
  style.randomSeed = -7;
  std::vector<std::vector<StrandSegment>> grown;
  for (const uint64_t earlier : {1u, 99u}) {
    Random::Seed(earlier);
    grown.push_back(GenerateStrands(style).segments);
    // The roots are shuffled, and then each of the six strands draws its seed.
    RandomStream expected(static_cast<uint32_t>(-7));
    std::vector<Root> roots(style.roots.Get().begin(), style.roots.Get().end());
    expected.Shuffle(roots);
    for (int i = 0; i < 6; ++i) expected.Next();
    // The next value matches only if the generator reseeded the shared stream and drew exactly as
    // often as expected did.
    EXPECT_EQ(Random::Stream().Next(), expected.Next()) << "after a stream seeded with " << earlier;
  }
  ASSERT_EQ(grown[0].size(), grown[1].size());
  for (size_t i = 0; i < grown[0].size(); ++i) EXPECT_EQ(grown[0][i].pos, grown[1][i].pos);
}

TEST(StrandGenerator, GivesEachGuideTheZoneOfTheFirstOfItsNearestRoots) {
  Hairstyle style;
  style.roots = {{Root::B, {1, 0, 0}}, {Root::C, {0, 0, 1}}, {Root::BC, {0, 0, -1}}, {Root::A, {0, 0, 1}}};
  // The second start is equally near to the roots C and A at (0, 0, 1), and C wins because it is
  // listed first.
  for (const Vec3 start : {Vec3(0.9f, 0, 0), Vec3(0, 0, 0.8f), Vec3(0, 0, -2)}) {
    style.guides.push_back(HangingGuide(start, 2));
  }
  AssignGuideZones(style);
  EXPECT_THAT(style.guides, testing::ElementsAre(testing::Field(&Guide::zone, Root::B),
                                                 testing::Field(&Guide::zone, Root::C),
                                                 testing::Field(&Guide::zone, Root::BC)));
}

TEST(StrandMesh, IndexesTwoLaidVerticesForEachEndOfEachQuad) {
  Strand strand{.segmentCount = 16};
  const std::vector<Strand> strands(3, strand);
  // The 16 points span 15 quads, each split into tesselation + 1 parts of 6 indices: 15 * 6 = 90
  // and 15 * 3 * 6 = 270.
  for (const auto [tesselation, indices] : {std::pair(0, 90), {2, 270}}) {
    const int rows = RibbonRowsPerStrand(18, tesselation);
    EXPECT_EQ(rows, 17 * (tesselation + 1) + 1);
    const std::vector<uint32_t> laid = RibbonIndices(strands, {.first = 1, .count = 1}, tesselation, rows);
    ASSERT_EQ(laid.size(), indices) << "at tesselation " << tesselation;
    // All within the second strand's rows, and up to the last row that it uses.
    EXPECT_EQ(std::ranges::min(laid), static_cast<uint32_t>(rows * 2));
    EXPECT_EQ(std::ranges::max(laid), static_cast<uint32_t>((rows + 15 * (tesselation + 1)) * 2 + 1));
  }
}

}  // namespace
}  // namespace Hometide::Tressora
