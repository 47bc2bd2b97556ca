/*
 * Grows strand hair in small scenes, lets frames or seconds pass and judges the outcome from
 * buffers read back, from log lines or from the pixels of a captured frame. The fixture builds a
 * scalp that carries dressing, simulation and renderer together, and can aim a wind zone at it.
 * Tests that edit a rest shape first run a few frames so that the buffers exist, then copy the
 * segments out, change them, set them back and wait for the hair to settle. Where two settings are
 * compared within one test, the scene is restarted between the runs so that nothing carries over.
 */
#include "engine/core/time.h"
#include "engine/render/frame.h"
#include "hair/strands/hair_dressing.h"
#include "hair/strands/hair_material.h"
#include "hair/strands/hair_self_shadow_caster.h"
#include "hair/strands/wind_for_hair.h"
#include "tests/hair/strands/strand_fixtures.h"
#include "tests/support/engine_test.h"

namespace Hometide::Tressora {
namespace {

class StrandHair : public EngineTest {
protected:
  // Hands back the simulation because most checks start there; the dressing and the renderer are
  // reached from its object through Require. No frame has run when it returns, so a test can still
  // change the simulation before its first step.
  static HairSimulation& Grow(Hairstyle style, Vec3 position = kZero) {
    return Instantiate([&](Object& scalp) {
             scalp.SetPosition(position).SetLayer("Strands");
             scalp.Add<HairDressing>(style);
             scalp.Add<HairSimulation>();
             scalp.Add<HairRenderer>(HairMaterial(Hex(0xC04020), 0.02f));
           })
        .Require<HairSimulation>();
  }

  static WindZone& Blow(HairSimulation& hair, float strength) {
    Object& object = NewObject("Wind", kZero, {0, 90, 0});
    WindZone& zone = object.Add<WindZone>();
    zone.mainStrength = strength;
    zone.turbulence = 0.3f;
    // The list is replaced rather than extended, so the zone acts on this one simulation alone.
    object.Add<WindForHair>().simulations = {hair};
    return zone;
  }

  // Index 7 is the last of the eight points that HangingGuide makes by default, so this suits only
  // a style whose first strand keeps those eight points, as Tuft's does.
  static Vec3 FirstTip(const HairSimulation& hair) {
    return hair.segmentBuffer->GetData<SegmentDTO>()[7].pos;
  }
};

TEST_F(StrandHair, NeitherStretchesNorBlowsUpInAThousandStepsOfWindOnAMovingHead) {
  HairSimulation& hair = Grow(Tuft(65));
  hair.weight = 1;
  Blow(hair, 40);
  // The clock ends the loop, not a frame count, so the hair goes through a thousand fixed steps
  // however many of them fit into one frame.
  while (Time::Now() < 1000 * Time::FixedDelta()) {
    // Sideways movement and turning share this wave, while the height follows a cosine of another
    // frequency, so the head does not simply retrace one line.
    const float swing = std::sin(Time::Now() * 7);
    hair.object().SetPose({swing * 0.5f, std::cos(Time::Now() * 11) * 0.2f, 0},
                          Euler(30 * swing, 120 * swing, 0));
    RunFrames();
  }
  const auto segments = hair.segmentBuffer->GetData<SegmentDTO>();
  for (const Strand& strand : hair.strands) {
    // Holds the largest ratio of present length to rest length along the strand, where 1 means
    // unstretched. The check below therefore demands that no piece exceeds 1.02 and that at least
    // one reaches 0.98.
    float stretch = 0;
    // Stops one short of the strand's last segment because the body reads i + 1, which would
    // otherwise belong to the next strand.
    for (int i = strand.firstSegmentIndex; i < strand.firstSegmentIndex + strand.segmentCount - 1; ++i) {
      stretch = std::max(stretch, Distance(segments[i].pos, segments[i + 1].pos) / segments[i].length);
    }
    EXPECT_NEAR(stretch, 1, 0.02f);
    // The segment after the root must have left the place it started from; otherwise hair that
    // never moved would pass the stretch check.
    EXPECT_NE(segments[strand.firstSegmentIndex + 1].pos, hair.segments[strand.firstSegmentIndex + 1].pos);
  }
  // The stretch loop cannot be relied on to notice NaN, since std::max keeps its first argument
  // when the comparison with the second is false. The buffers are therefore read as plain floats
  // and searched value by value.
  const auto isNan = [](float value) { return std::isnan(value); };
  EXPECT_TRUE(std::ranges::none_of(hair.segmentBuffer->GetData<float>(), isNan));
  EXPECT_TRUE(std::ranges::none_of(hair.segmentForShadingBuffer->GetData<float>(), isNan));
}

TEST_F(StrandHair, GoesOnFromAnEditedRestShapeAndLeavesColoursAlone) {
  HairSimulation& hair = Grow(Tuft(1));
  hair.globalStiffnessEnd = 1.5f;
  RunFrames(2);
  auto shading = hair.segmentForShadingBuffer->GetData<SegmentForShading>();
  // The colour starts at zero, so finding 0.1, 0.2, 0.3 at the end shows that two seconds of
  // simulation wrote the positions without touching it.
  EXPECT_EQ(shading[3].colorLerp, kZero);
  shading[3].colorLerp = {0.1f, 0.2f, 0.3f};
  hair.segmentForShadingBuffer->SetData(shading);
  auto segments = hair.segmentBuffer->GetData<SegmentDTO>();
  // A quarter turn about z takes the tip from (0, -0.4375, -0.25) to a point level with the root
  // and 0.4375 to the side. Gravity alone would never bring it there, so only following the edited
  // shape can pass.
  for (SegmentDTO& segment : segments) segment.initialLocalPos = Euler(0, 0, 90) * segment.initialLocalPos;
  hair.segmentBuffer->SetData(segments);
  RunSeconds(2);
  shading = hair.segmentForShadingBuffer->GetData<SegmentForShading>();
  // The scalp stands unrotated at the origin, which is why a local rest position can be compared
  // directly with a shaded one.
  EXPECT_THAT(shading[7].pos, IsNear(segments[7].initialLocalPos, 0.005f));
  EXPECT_EQ(shading[3].colorLerp, Vec3(0.1f, 0.2f, 0.3f));
}

TEST_F(StrandHair, FollowsTheHeadBetweenStepsWithoutAdvancing) {
  HairSimulation& hair = Grow(Tuft(1));
  RunFrames(3);
  // With time stopped no further step is taken, so whatever changes after this comes from the
  // per-frame work alone.
  Time::SetScale(0);
  RunFrames(2);
  const Vec3 tip = FirstTip(hair);
  hair.object().Translate(kRight);
  RunFrames(3);
  // The simulated tip stays exactly where it was while the shaded copy moves one unit with the
  // head, so the two buffers have to be read separately here.
  EXPECT_EQ(FirstTip(hair), tip);
  EXPECT_THAT(hair.segmentForShadingBuffer->GetData<SegmentForShading>()[7].pos, IsNear(tip + kRight));
}

TEST_F(StrandHair, LeansWithAWindZoneThatReachesItForAsLongAsThatLasts) {
  HairSimulation& hair = Grow(Tuft(1));
  WindZone& zone = Blow(hair, 20);
  zone.mode = WindZone::Mode::Spherical;
  // The zone lies 2 units to the right, about 2.06 from the tip. Its initial radius does not reach
  // that far and the strand hangs straight; a radius of 4 does, and the tip is pushed toward
  // negative x, away from the zone.
  zone.object().SetPosition(kRight * 2.0f);
  RunSeconds(1);
  EXPECT_NEAR(FirstTip(hair).x, 0, 0.005f);
  zone.radius = 4;
  RunSeconds(1);
  EXPECT_LT(FirstTip(hair).x, -0.02f);
  // Only the component goes, not its object, so the wind has to cope with a zone that disappears
  // while it is in use. The tip must then swing back to the middle.
  zone.DestroyComponent();
  RunSeconds(3);
  EXPECT_NEAR(FirstTip(hair).x, 0, 0.005f);
}

TEST_F(StrandHair, UsesNothingAfterAFailedStart) {
  NewObject("Camera").Add<Camera>();
  draw = [] { DrawFrame(); };
  const HairSimulation& bald = Grow({});
  HairSimulation& broken = Grow(Tuft(2));
  // Emptied before the first frame, so that the start finds two strands with nothing to build them
  // from.
  broken.segments.clear();
  RunFrames(3);
  ExpectError("contains strands, but no segments");
  // Three frames have passed, so a count of one shows that the failure is reported once and not
  // again every frame.
  EXPECT_EQ(LoggedCount("does not contain any strand to simulate"), 1);
  // The combined condition is false only if the bald simulation has switched itself off and the
  // broken one has created no buffer.
  EXPECT_FALSE(bald.IsEnabled() || broken.segmentBuffer);
}

TEST_F(StrandHair, DrawsFewerAndThickerStrandsForAFarCamera) {
  std::vector<int> sizes(kLodCount);
  const Object& scalp = Grow(Tuft(60)).object();
  RunFrames(2);
  // Sixty strands fall into groups of 2, then 3 each, then a last 1: 2 + 19 * 3 + 1 = 60. That
  // fills groups 0 to 20, which is why 21 meshes are drawn up close.
  for (const StrandBatch& batch : BatchStrands(scalp.Require<HairSimulation>().strands, 0))
    sizes[batch.group] += batch.count;
  EXPECT_THAT((std::array{sizes[0], sizes[1], sizes[19], sizes[20], sizes[21]}),
              testing::ElementsAre(2, 3, 3, 1, 0));

  Camera& camera = NewObject("Camera").Add<Camera>();
  for (const auto [distance, meshes, thickness] : {std::tuple(0.1f, 21, 0.02f), {20, 2, 0.58f}}) {
    camera.object().SetPosition(kBack * distance);
    // Raises the culling event by hand, so the detail is chosen for the new distance without
    // running a frame.
    Camera::BeforeCull()(camera);
    const auto renderers = scalp.GetAllInChildren<MeshRenderer>();
    EXPECT_EQ(std::ranges::count_if(renderers, [](const auto& renderer) { return renderer->IsEnabled(); }),
              meshes);
    // At distance 20 two of the 21 meshes remain, and the root thickness grows from 0.02 to 0.58,
    // which makes up for the strands left out.
    EXPECT_FLOAT_EQ(renderers[0]->SharedMaterial()->GetFloat("_ThicknessRoot"), thickness);
  }
}

TEST_F(StrandHair, ShadesTheHairBehindIt) {
  // The camera sees one tuft, and the light comes from the side, through a second one.
  const auto redWith = [&](float secondTuftX) {
    Restart();
    Hairstyle style = Tuft(30);
    style.roots.Add({Root::A, {secondTuftX, 0, -0.25f}});
    // Raised by 0.2, the hair hangs from y 0.2 to about -0.24 and so crosses the centre of the
    // picture, the pixel read below.
    Object& scalp = Grow(style, kUp * 0.2f).object();
    scalp.Require<HairRenderer>().distanceForMaxDetail = 5;
    scalp.Add<HairSelfShadowCaster>(NewObject("Light", kZero, {0, 90, 0}).Add<Light>()).focusDistance = 0.6f;
    NewObject("Camera", kBack * 2.0f).Add<Camera>();
    RunFrames(3);
    const Image frame = CaptureFrame();
    return frame.At(frame.width / 2, frame.height / 2).r;
  };
  // Both runs have the same two tufts and differ only in the side on which the second one hangs,
  // so a darker centre can only come from its shadow. The margin of 8 levels keeps small
  // differences in the image from deciding the test.
  EXPECT_LT(redWith(-0.2f), redWith(0.2f) - 8);
}

// The sharpest turn between two steps of the first strand, in degrees.
float SharpestTurn(const std::vector<SegmentForShading>& shading, int points) {
  // Compares the directions into and out of each inner point: a straight strand gives 0, a
  // right-angled corner 90. With fewer than three points the loop does not run and the result is
  // 0.
  float sharpest = 0;
  for (int i = 1; i + 1 < points; ++i) {
    const Vec3 in = Normalized(shading[i].pos - shading[i - 1].pos);
    const Vec3 out = Normalized(shading[i + 1].pos - shading[i].pos);
    // Rounding can carry the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    sharpest = std::max(sharpest, std::acos(std::clamp(Dot(in, out), -1.0f, 1.0f)) * kRadToDeg);
  }
  return sharpest;
}

TEST_F(StrandHair, SmoothsARestShapeScaledPointByPointIntoWavesButKeepsAnEvenOne) {
  constexpr int kPoints = 16;
  const auto settle = [&](float smoothing, bool scramble) {
    Restart();
    Hairstyle style = Tuft(1);
    style.guides = {HangingGuide(style.roots.Get(-1)[0].localPos, kPoints, 0.02f)};
    HairSimulation& hair = Grow(style);
    hair.globalStiffnessEnd = 1.5f;
    hair.restSmoothing = smoothing;
    RunFrames(2);
    auto segments = hair.segmentBuffer->GetData<SegmentDTO>();
    // Every other point rests a fifth further out from the centre: a zigzag.
    const int points = hair.strands[0].segmentCount;
    // With scramble off the condition fails at once and the shape stays even. Near the root, 0.25
    // from the centre, factors of 0.92 and 1.1 set neighbours about 0.045 apart, over twice their
    // spacing of 0.02, hence the sharp turns.
    for (int i = 0; i < points && scramble; ++i) segments[i].initialLocalPos *= i % 2 ? 1.1f : 0.92f;
    hair.segmentBuffer->SetData(segments);
    RunSeconds(2);
    const auto shading = hair.segmentForShadingBuffer->GetData<SegmentForShading>();
    return std::pair(SharpestTurn(shading, points), shading[points - 1].pos);
  };
  const auto [zigzag, zigzagTip] = settle(0, true);
  const auto [waves, wavesTip] = settle(1, true);
  EXPECT_GT(zigzag, 25);
  // Smoothing has to remove more than two thirds of the sharpest turn, while the pair of runs
  // below limits what it may do to an even strand: under 3 degrees of added bend and a tip within
  // 0.003.
  EXPECT_LT(waves, zigzag / 3);
  const auto [straight, straightTip] = settle(0, false);
  const auto [smoothed, smoothedTip] = settle(1, false);
  EXPECT_LT(smoothed, straight + 3);
  EXPECT_THAT(smoothedTip, IsNear(straightTip, 0.003f));
}

TEST_F(StrandHair, StrandsOfAClumpWaveAsItsLeaderDoesAsFarAsTheirOwnRestShapeIsScrambled) {
  // Two strands from one root, in the middle of a clump of 40 degrees; the first leads it. Each rest shape
  // is scaled about the centre by one factor, or not at all. Returns how much further from the centre the
  // second strand's tip settles than it does with no scaling at all.
  constexpr int kPoints = 16;
  const auto reach = [&](float clumpDegrees, float leaderScale, float ownScale) {
    Restart();
    // The root lies about 0.25 from the centre and a little below it, so the strand leads away
    // from the centre as it hangs, and scaling the rest shape shows up as a change in the tip's
    // distance.
    Hairstyle style = Tuft(2, {0, -0.1f, -0.23f});
    style.guides = {HangingGuide(style.roots.Get(-1)[0].localPos, kPoints, 0.02f)};
    HairSimulation& hair = Grow(style);
    hair.globalStiffnessEnd = 1.5f;
    hair.restSmoothing = 1;
    hair.restClumpDegrees = clumpDegrees;
    RunFrames(2);
    const Strand& follower = hair.strands.at(1);
    const int tip = follower.firstSegmentIndex + follower.segmentCount - 1;
    RunSeconds(2);
    // Measured in the same run, after settling but before the edit, so that gravity and the
    // solver's own sag cancel out of the returned difference.
    const float groomed = Length(hair.segmentForShadingBuffer->GetData<SegmentForShading>()[tip].pos);
    auto segments = hair.segmentBuffer->GetData<SegmentDTO>();
    for (int strand = 0; strand < 2; ++strand) {
      const Strand& record = hair.strands[strand];
      for (int i = record.firstSegmentIndex; i < record.firstSegmentIndex + record.segmentCount; ++i)
        segments[i].initialLocalPos *= strand == 0 ? leaderScale : ownScale;
    }
    hair.segmentBuffer->SetData(segments);
    RunSeconds(2);
    // The scalp stays at the origin, so the length of a shaded position is its distance from the
    // centre.
    return Length(hair.segmentForShadingBuffer->GetData<SegmentForShading>()[tip].pos) - groomed;
  };
  // On its own a strand follows its rest shape in toward the centre.
  EXPECT_LT(reach(0, 1.2f, 0.85f), -0.004f);
  // In a clump it follows the leader's out from it.
  EXPECT_GT(reach(40, 1.2f, 0.85f), 0.004f);
  // A combed strand, whose rest shape is as it was made, lies as it was made beside a tangled leader.
  EXPECT_NEAR(reach(40, 1.2f, 1), 0, 0.002f);
}

TEST_F(StrandHair, DrawsOnlyWhatTheHeadDoesNotHideAndCoversTheSamePixels) {
  // Strands all round a ball, seen from the front: what is drawn from the compacted list covers the screen
  // as the full list does, and those behind the ball are not drawn.
  const auto redPixels = [&](float occluder, float straightPixels) {
    Restart();
    Hairstyle style;
    // Twelve roots, 30 degrees apart on a ring of radius 0.25, each with a guide of its own, so
    // that about half the hair is behind the ball for the camera.
    for (int i = 0; i < 12; ++i) {
      const Vec3 root = Euler(0, i * 30.0f, 0) * Vec3(0, 0, 0.25f);
      style.roots.Add({Root::A, root});
      style.guides.push_back(HangingGuide(root, 8, 0.05f));
    }
    style.hairDensity = 4;
    style.maxSegmentCount = 0;
    HairRenderer& renderer = Grow(style).object().Require<HairRenderer>();
    renderer.distanceForMaxDetail = 5;
    renderer.occluderRadius = occluder;
    renderer.straightPixels = straightPixels;
    NewObject("Camera", {0, -0.2f, -1.5f}).Add<Camera>();
    RunFrames(3);
    const Image frame = CaptureFrame();
    return std::ranges::count_if(frame.pixels,
                                 [](const Pixel& pixel) { return pixel.g < 150; });  // Red on pale.
  };
  const auto all = redPixels(0, 0);
  // Stops the test if hardly anything was drawn: the tolerances below are shares of this count,
  // and blank pictures would agree with each other.
  ASSERT_GT(all, 500);
  // A ball too small to hide anything: the quads come from the compacted list, and straight runs are joined.
  EXPECT_NEAR(redPixels(0.01f, 0), all, all * 0.02);
  // Joining nearly straight pieces may move an edge slightly, so this run is allowed 3 per cent
  // where the previous one had 2.
  EXPECT_NEAR(redPixels(0.01f, 0.5f), all, all * 0.03);
  // Behind a ball as large as the ring of roots, the far half is not drawn.
  EXPECT_LT(redPixels(0.25f, 0.5f), all * 0.9);
}

TEST_F(StrandHair, KeepsTheStiffnessRangeInOrderWhenItIsEdited) {
  HairSimulation& hair = NewObject("Scalp").Add<HairSimulation>();

  struct Case {
    float start, end, clampedStart, clampedEnd;
  };

  // A start above the end comes down to it, as 0.5 becomes 0.3; a start below zero becomes 0, and
  // an end of 3 becomes 2. Values already in range, as in the first case, stay untouched.
  for (const auto [start, end, clampedStart, clampedEnd] : {Case{0.1f, 1.35f, 0.1f, 1.35f},
                                                            {0.5f, 0.3f, 0.3f, 0.3f},
                                                            {-1, 0.3f, 0, 0.3f},
                                                            {0.2f, 3, 0.2f, 2},
                                                            {3, 2.5f, 2.5f, 2}}) {
    hair.globalStiffnessStart = start;
    hair.globalStiffnessEnd = end;
    hair.OnEdited();
    EXPECT_EQ(hair.globalStiffnessStart, clampedStart) << start << ".." << end;
    EXPECT_EQ(hair.globalStiffnessEnd, clampedEnd) << start << ".." << end;
  }
}

TEST_F(StrandHair, ReportsAnEditedMaterialThatIsNotForStrands) {
  HairRenderer& renderer = Grow(Tuft(2)).object().Require<HairRenderer>();
  // The strand shader comes first and must leave the count at 0, so the single message after the
  // second edit belongs to the toy material.
  for (const auto [shader, errors] : {std::pair("tressora_strand", 0), {"toy", 1}}) {
    renderer.material = Material::Create(shader);
    renderer.OnEdited();
    EXPECT_EQ(LoggedCount("The material toy does not use the Tressora shader. Material is discarded."),
              errors)
        << shader;
  }
  ExpectError("does not use the Tressora shader");
  EXPECT_EQ(renderer.material->shader, "toy");
}

TEST_F(StrandHair, ZonesTheDressingsOwnGuides) {
  Hairstyle style = Tuft(2);
  style.roots.Add({Root::B, {0.5f, 0, -0.25f}});
  // This guide starts 0.05 from the B root and 0.45 from the A root, and takes zone B. No frame is
  // run, so the zones are already set when Grow returns.
  style.guides.push_back(HangingGuide({0.45f, 0, -0.25f}));
  const HairDressing& dressing = Grow(style).object().Require<HairDressing>();
  EXPECT_EQ(dressing.style.guides[0].zone, Root::A);
  EXPECT_EQ(dressing.style.guides[1].zone, Root::B);
}

}  // namespace
}  // namespace Hometide::Tressora
