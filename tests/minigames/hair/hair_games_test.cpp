#include "art/family/face_mesh.h"
#include "engine/canvas/canvas.h"
#include "engine/input/haptics.h"
#include "engine/input/input.h"
#include "minigames/hair/combing/comb_driver.h"
#include "minigames/hair/combing/hair_combing.h"
#include "minigames/hair/combing/test_hair_combing.h"
#include "minigames/hair/common/dotted_line_on_spline.h"
#include "minigames/hair/common/salon_props.h"
#include "minigames/hair/common/tool_hand.h"
#include "minigames/hair/cutting/fallback_game_manager.h"
#include "minigames/hair/cutting/game_manager.h"
#include "minigames/hair/cutting/girl_blink.h"
#include "minigames/hair/cutting/levels.h"
#include "minigames/hair/cutting/strand_cut.h"
#include "minigames/hair/painting/dip_dye_game_manager.h"
#include "minigames/hair/painting/full_painting.h"
#include "minigames/hair/painting/hair_paint_controller.h"
#include "minigames/hair/painting/levels.h"
#include "minigames/hair/painting/lower_painting.h"
#include "minigames/kit/level_flow.h"
#include "shell/game_master.h"
#include "tests/game_support/game_test.h"

namespace Hometide {
namespace {

using namespace Tressora;
using HairPaintingGame::FullPainting;

class HairGames : public GameTest {
protected:
  template <class Driver>
  Driver& Start(const std::string& game, int level = 0) {
    StartLevel(game, level);
    RunSeconds(0.6f);
    return *FindAll<Driver>().at(0);
  }

  /// Holds the screen, with the finger pulled toward the end of the path, until the tool is at `t`; then lets
  /// go.
  void RunToolTo(const Hair::ToolWalker& walker, float t) {
    Press(ScreenShare(0.5f, 0.4f));
    MoveTo(ScreenShare(0.5f - 0.3f * walker.Direction(), 0.4f));
    ASSERT_TRUE(RunUntil([&] { return (walker.normalizedT - t) * walker.Direction() >= 0; }));
    Release();
  }

  /// Scrubs the whole of the hair in the chosen colour.
  void PaintEverywhere() {
    Press(ScreenShare(0.5f, 0.42f));
    for (int row = 0; row < 18; ++row)
      MoveTo(ScreenShare(row % 2 == 0 ? 0.1f : 0.9f, 0.25f + 0.03f * row), 0.6f);
    Release();
    RunSeconds(2);
  }

  /// The greatest and least of a measure of the tips of the strands between two scalp angles.
  static Vec2 RangeOverTips(const HairSimulation& hair, float from, float to, const auto& measure) {
    const auto shading = hair.segmentForShadingBuffer->GetData<SegmentForShading>();
    Vec2 range(kInfinity, -kInfinity);
    for (const Strand& strand : hair.strands) {
      if (strand.angle < from || strand.angle > to) continue;
      const float value = measure(shading[strand.firstSegmentIndex + strand.segmentCount - 1]);
      range = {std::min(range.x, value), std::max(range.y, value)};
    }
    EXPECT_LE(range.x, range.y);
    return range;
  }

  static int TousledStrands(const HairSimulation& hair, float from, float to) {
    const auto segments = hair.segmentBuffer->GetData<SegmentDTO>();
    return std::ranges::count_if(hair.strands, [&](const Strand& strand) {
      const int i = strand.firstSegmentIndex + 1;
      return strand.angle >= from && strand.angle <= to &&
             Distance(segments[i].initialLocalPos, hair.segments[i].initialLocalPos) > 1e-5f;
    });
  }
};

TEST(Haircut, GrowsTwoThousandStrands) { EXPECT_GE(Hair::StyleOf({}, 16).roots.Get().size(), 2000u); }

TEST(Haircut, HairTuckedBehindTheEarsHangsBehindThemAndNotBesideHerFace) {
  // The foremost that any hair hangs below her ears, in degrees round from her nose.
  const auto foremost = [](const Hair::Haircut& cut) {
    float least = 180;
    for (const Hair::Lock& lock : Hair::LocksOf(cut, 400, 16)) {
      for (const Vec3 point : lock.points) {
        if (point.y < -0.1f) least = std::min(least, std::abs(std::atan2(point.x, point.z)) * kRadToDeg);
      }
    }
    return least;
  };
  EXPECT_LT(foremost({}), 85);
  EXPECT_GT(foremost({.besideFace = 100}), 95);
}

TEST(StrandCut, KeepsWhatIsAboveTheBladesAndAlwaysTheRoot) {
  std::vector<SegmentDTO> strand(6);
  for (int i = 0; i < 6; ++i) strand[i].pos.y = static_cast<float>(-i);
  // -5 is the very height of the tip, where the walk must not run on into the next strand.
  for (const auto [height, kept] : {std::pair(-5.5f, 6u), {-5, 5}, {-3.5f, 3}, {-2.5f, 2}, {1, 1}}) {
    EXPECT_EQ(HairCuttingGame::KeptSegments(strand, height), kept) << height;
  }
}

TEST_F(HairGames, DottedLineEndsWhenItDoesNotAdvance) {
  auto& line = Hair::AddGuideLine(NewObject("Line")).Require<Hair::DottedLineOnSpline>();
  line.dashLength = line.spaceBetweenDashes = 0;
  RunFrames();
  EXPECT_TRUE(line.object().Require<MeshRenderer>().mesh->Data().indices.empty());
}

TEST_F(HairGames, CutHairStaysShortAndLiftingNearTheEndWins) {
  auto& game = Start<HairCuttingGame::GameManager>("HairCutting");
  const float blades = game.scissorsAnim->object().Position().y;
  const auto height = [](const SegmentForShading& tip) { return tip.pos.y; };
  RunToolTo(*game.scissorsBezierWalker, 0.5f);
  EXPECT_TRUE(FindObject("Cut Hair"));
  RunSeconds(3);
  EXPECT_FALSE(FindObject("Cut Hair") || game.isGameOver);
  EXPECT_NEAR(RangeOverTips(*game.simulation, 190, 300, height).x, blades, 0.03f);
  EXPECT_LT(RangeOverTips(*game.simulation, 70, 160, height).y, blades - 0.1f);

  RunToolTo(*game.scissorsBezierWalker, 0.91f);
  EXPECT_TRUE(RunUntil([&] { return Outcome() == Result::Win; }, 3));
}

TEST_F(HairGames, ASlantedLineCutsOneSideShorterThanTheOther) {
  auto& game = Start<HairCuttingGame::GameManager>("HairCutting", 1);
  ASSERT_GT(HairCuttingGame::Levels()[1].line.slant, 0.05f);
  const auto height = [](const SegmentForShading& tip) { return tip.pos.y; };
  RunToolTo(*game.scissorsBezierWalker, 0.12f);
  RunSeconds(1);
  // Her left (scalp angle 90) is higher on the line than her right (270).
  EXPECT_LT(RangeOverTips(*game.simulation, 250, 290, height).y,
            RangeOverTips(*game.simulation, 70, 110, height).x - 0.08f);
}

// Seen from the scissors, any line reads as a slant at the spot they are at; what tells the levels apart is
// how often the line turns across her back, from ear to ear, and whether its two sides match.
TEST(HairCuttingLevels, EveryLevelCutsAlongALineOfItsOwnShape) {
  struct Shape {
    int turns = 0;
    bool even = true;  ///< Its two sides mirror each other about the middle of her back.
    bool flat = true;
    auto operator<=>(const Shape&) const = default;
  };

  const auto shapeOf = [](const HairCuttingGame::CutLine& line) {
    Shape shape;
    constexpr int kSamples = 240;
    float previous = line.RiseAt(90);
    float lastStep = 0;
    for (int i = 1; i <= kSamples; ++i) {
      const float angle = 90 + 180.0f * static_cast<float>(i) / kSamples;
      const float rise = line.RiseAt(angle);
      const float step = rise - previous;
      if (std::abs(step) > 1e-5f) {
        if (lastStep != 0 && (step > 0) != (lastStep > 0)) ++shape.turns;
        lastStep = step;
        shape.flat = false;
      }
      previous = rise;
      if (std::abs(rise - line.RiseAt(360 - angle)) > 0.005f) shape.even = false;
    }
    return shape;
  };
  std::vector<Shape> shapes;
  for (const HairCuttingGame::LevelData& level : HairCuttingGame::Levels()) {
    const Shape shape = shapeOf(level.line);
    for (size_t other = 0; other < shapes.size(); ++other) {
      EXPECT_NE(shape, shapes[other]) << "level " << shapes.size() << " cuts as level " << other << " does";
      EXPECT_GE(shape.turns, shapes[other].turns)
          << "level " << shapes.size() << " is plainer than " << other;
    }
    shapes.push_back(shape);
  }
  // A V turns once at her back, two long waves three times.
  EXPECT_EQ(shapeOf({.point = 0.1f}).turns, 1);
  EXPECT_EQ(shapeOf({.scallop = 0.05f}).turns, 3);
  EXPECT_FALSE(shapeOf({.slant = 0.05f}).even);
}

TEST_F(HairGames, TheGirlBeingCutBlinksWithinFourSecondsAndOpensHerEyesAgain) {
  Start<HairCuttingGame::GameManager>("HairCutting");
  SkinnedMeshRenderer& face = *FindAll<HairCuttingGame::GirlBlink>().at(0)->body;
  float shut = 0;
  int blinks = 0;
  bool wasShut = false;
  for (int frame = 0; frame < 60 * 9; ++frame) {
    RunFrames();
    const float weight = face.GetBlendShapeWeight(Art::kFaceBlink);
    shut = std::max(shut, weight);
    blinks += weight > 90 && !wasShut;
    wasShut = weight > 90;
  }
  EXPECT_GT(shut, 90);
  EXPECT_GE(blinks, 2);  // At most 4 s apart, and each takes 0.2 s at most.
  EXPECT_LT(face.GetBlendShapeWeight(Art::kFaceBlink), 100);
}

TEST_F(HairGames, FallbackCuttingLeavesNoPieceOnTheHead) {
  auto& game = Start<AndroidHairCutting::GameManager>("HairCuttingFallback", 3);
  ASSERT_FALSE(game.hairs.empty());
  RunToolTo(*game.scissorsBezierWalker, 0);
  EXPECT_EQ(game.hairs.size(), 0u);
}

// Wherever a lock comes down, by the seat's rim, beside her or behind her, short or long, it lies wholly on
// what caught it: on the seat within its edge and behind her lap, on the floor clear of the seat.
TEST(HairSalon, ACutLockLiesWhollyOnWhatCaughtIt) {
  constexpr float kSeatEdge = 0.2f;  // The stool's seat, round its middle.
  constexpr Vec2 kSeatMiddle{0, -0.02f};

  const struct {
    Vec3 where;  // The middle of a small lock as it comes down.
    float halfLength;
  } kCases[] = {
      {{0, 0.5f, -0.2f}, 0.05f},     {{0, 0.5f, -0.2f}, 0.4f},    {{0.24f, 0.5f, -0.05f}, 0.1f},
      {{-0.22f, 0.5f, 0.05f}, 0.2f}, {{0.18f, 0.5f, 0.1f}, 0.1f}, {{0, 0.1f, -0.5f}, 0.3f},
      {{0.3f, 0.1f, 0.2f}, 0.2f},
  };

  for (const auto& [where, length] : kCases) {
    const Bounds box = Bounds::Around(where, {0.02f, 0.1f, 0.02f});
    const Hair::RestingPlace place = Hair::Salon::SurfaceBelow(box);
    Vec2 at, along;
    float halfLength = length;
    place.Place({where.x, where.z}, at, along, halfLength);
    EXPECT_LE(halfLength, length);
    for (const Vec2 end : {at - along * halfLength, at + along * halfLength}) {
      const float fromMiddle = Length(end - kSeatMiddle);
      if (place.height > 0.3f && place.height < 0.5f) {
        EXPECT_LE(fromMiddle, kSeatEdge) << "off the seat, from " << where.x << ", " << where.z;
        EXPECT_LT(end.y, 0.02f) << "under her lap, from " << where.x << ", " << where.z;
      } else if (place.height < 0.1f) {
        EXPECT_GT(fromMiddle, kSeatEdge) << "under the seat, from " << where.x << ", " << where.z;
      }
    }
  }
}

// Pieces hang from the cut, beside her back and over the stool; each must stop on what is under it.
TEST_F(HairGames, CutPiecesComeToRestOnTheStoolOrTheFloorAndThenGo) {
  for (const auto [game, piece] :
       {std::pair("HairCutting", "Cut Hair"), {"HairCuttingFallback", "Hair Piece"}}) {
    Restart();
    auto& driver = Start<HairCuttingGame::ScissorsDriver>(game);
    const Hair::ToolWalker& walker = *driver.scissorsBezierWalker;
    int sunk = 0;
    float onStool = kInfinity;  // The lowest point of what fell over the seat or her lap.
    Press(ScreenShare(0.5f, 0.4f));
    MoveTo(ScreenShare(0.5f - 0.3f * walker.Direction(), 0.4f));
    ASSERT_TRUE(RunUntil([&] {
      for (const Handle<MeshRenderer>& renderer : FindAll<MeshRenderer>()) {
        if (renderer->object().name != piece || renderer->object().Parent()) continue;
        const Bounds bounds = renderer->WorldBounds();
        const float ground = Hair::Salon::GroundBelow(bounds);
        sunk += bounds.min.y < ground - 0.01f;
        if (ground > 0.1f) onStool = std::min(onStool, bounds.min.y);
      }
      return walker.normalizedT * walker.Direction() >= (walker.IsOpposite() ? -0.4f : 0.6f);
    }));
    Release();
    EXPECT_EQ(sunk, 0) << game;
    EXPECT_LT(onStool, Hair::kSeatHeight + 0.15f) << game << ": nothing came to rest on the stool or her lap";
    RunSeconds(3.5f);
    const std::vector<Handle<MeshRenderer>> left = FindAll<MeshRenderer>();
    EXPECT_FALSE(std::ranges::any_of(left, [&](const Handle<MeshRenderer>& renderer) {
      return renderer->object().name == piece && !renderer->object().Parent();
    })) << game;
  }
}

TEST_F(HairGames, CombingSmoothsWhatTheCombHasPassedAndInTheEndAll) {
  for (const int level : {0, 1}) {
    Restart();
    auto& game = Start<HairCombingGame::HairCombing>("HairCombing", level);
    const bool opposite = game.combBezierWalker->IsOpposite();
    RunToolTo(*game.combBezierWalker, 0.5f);
    EXPECT_EQ(TousledStrands(*game.simulation, opposite ? 0 : 160, opposite ? 200 : 360), 0);
    EXPECT_GT(TousledStrands(*game.simulation, 0, 360), 500);
    RunToolTo(*game.combBezierWalker, opposite ? 0.14f : 0.86f);
    EXPECT_TRUE(game.isGameOver);
    EXPECT_EQ(TousledStrands(*game.simulation, 0, 360), 0);
  }
}

// The comb sets in behind one ear and stops behind the other, either way round: it never passes before her
// face, in either scene.
TEST_F(HairGames, TheCombStaysBehindHerEars) {
  for (const auto [game, level] :
       {std::pair("HairCombing", 0), {"HairCombing", 1}, {"HairCombingFallback", 4}}) {
    Restart();
    auto& driver = Start<HairCombingGame::CombDriver>(game, level);
    const Hair::ToolWalker& walker = *driver.combBezierWalker;
    float nearest = 180;  // Degrees round from her nose.
    Press(ScreenShare(0.5f, 0.4f));
    ASSERT_TRUE(RunUntil([&] {
      const float angle = ScalpAngle(walker.object().Position());
      nearest = std::min(nearest, std::min(angle, 360 - angle));
      return driver.isGameOver;
    })) << game
        << " " << level;
    Release();
    EXPECT_GE(nearest, 90) << game << " " << level;
  }
}

// In every salon game the mother's hand holds the tool wherever the finger takes it, and her sleeve leaves
// away from the girl: it never reaches into her head or her body, on either way round the head.
TEST_F(HairGames, TheMothersArmHoldsEveryToolAndKeepsClearOfTheGirl) {
  constexpr float kSleeve = 0.09f;      // The widest radius of her sleeve, in metres.
  constexpr float kArmReach = 0.85f;    // How far from her wrist the sleeve goes on.
  constexpr float kHeadRadius = 0.14f;  // Of the girl's head, round its centre.
  constexpr float kBodyRadius = 0.15f;  // Of the girl's body, round the upright through her seat.
  constexpr float kNeckY = Hair::kHeadY - 0.12f;
  for (const std::string game :
       {"HairCombing", "HairCombingFallback", "HairCutting", "HairCuttingFallback", "HairPaintingFull",
        "HairPaintingFullFallback", "HairPaintingBottom", "HairPaintingBottomFallback"}) {
    for (const int level : {0, 1}) {
      Restart();
      StartLevel(game, level);
      RunSeconds(0.6f);
      const auto holders = FindAll<Hair::ToolHand>();
      ASSERT_EQ(holders.size(), 1u) << game << " " << level;
      const Hair::ToolHand& holder = *holders[0];
      const Object& wrist = holder.hand->object();
      const Object& arm = *wrist.FindDeep("Arm");
      float nearestHead = kInfinity;
      float nearestBody = kInfinity;
      float mostInward = 0;
      const auto measure = [&] {
        if (!wrist.IsActiveInHierarchy()) return;
        const float wristRadius = Length(WithY(wrist.Position(), 0));
        for (float along = 0; along <= kArmReach; along += 0.05f) {
          const Vec3 point = wrist.Position() + arm.Up() * along;
          nearestHead = std::min(nearestHead, Distance(point, Vec3(0, Hair::kHeadY, 0)));
          if (point.y > Hair::kSeatHeight && point.y < kNeckY)
            nearestBody = std::min(nearestBody, Length(WithY(point, 0)));
          mostInward = std::max(mostInward, wristRadius - Length(WithY(point, 0)));
        }
      };
      // Sweeps the finger to and fro down the screen, which carries each tool over the whole of its range.
      Press(ScreenShare(0.5f, 0.42f));
      for (int row = 0; row < 16; ++row) {
        MoveTo(ScreenShare(row % 2 == 0 ? 0.1f : 0.9f, 0.25f + 0.03f * row), 0.3f);
        measure();
      }
      Release();
      EXPECT_GT(nearestHead, kHeadRadius + kSleeve) << game << " " << level;
      EXPECT_GT(nearestBody, kBodyRadius + kSleeve) << game << " " << level;
      EXPECT_LT(mostInward, 0.01f) << game << " " << level;
    }
  }
}

TEST_F(HairGames, FallbackCombingEndsOnlyAtTheEndWithEveryTangleOut) {
  auto& game = Start<AndroidHairCombing::TestHairCombing>("HairCombingFallback");
  RunToolTo(*game.combBezierWalker, 0.9f);
  EXPECT_FALSE(game.isGameOver);
  RunToolTo(*game.combBezierWalker, 1);
  RunSeconds(1);
  for (int shape = 0; shape < game.hair->BlendShapeCount(); ++shape)
    EXPECT_EQ(game.hair->GetBlendShapeWeight(shape), 0);
}

TEST_F(HairGames, DipDyeColoursTheTipsThatEitherToolHasPassed) {
  for (const bool sprayCan : {false, true}) {
    Restart();
    StartLevel("HairPaintingBottom");
    GameMaster::Flags().UseSprayCanForHairPaintBottom = sprayCan;
    GameMaster::LevelRestarted();
    RunSeconds(1.5f);
    auto& game = *FindAll<HairPaintingGame::LowerPainting>().at(0);
    ASSERT_EQ(game.tool->IsSprayCan(), sprayCan);
    RunToolTo(*game.walker, 0.5f);
    const auto offDye = [&](const SegmentForShading& tip) {
      return Distance(tip.colorLerp, game.level.dyeColor.Linear());
    };
    EXPECT_LT(RangeOverTips(*game.simulation, 195, 290, offDye).y, 0.01f);
    EXPECT_GT(RangeOverTips(*game.simulation, 0, 160, offDye).x, 0.1f);
  }
}

// A dip-dye ends looking into the mirror: once the result note is up, her face in the glass must show whole,
// clear of the note and of the day's label, and the dyed ends of her own hair below it, on a 9:16 screen and
// a taller one.
TEST_F(HairGames, DipDyeEndsOnHerFaceInTheMirrorAndHerTipsClearOfTheNote) {
  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200)}) {
    config.screenSize = screen;
    for (int level = 0; level < static_cast<int>(HairPaintingGame::DipDyeLevels().size()); ++level) {
      Restart();
      auto& game = Start<HairPaintingGame::LowerPainting>("HairPaintingBottom", level);
      Press(ScreenShare(0.5f, 0.4f));
      MoveTo(ScreenShare(0.5f - 0.3f * game.walker->Direction(), 0.4f));
      ASSERT_TRUE(RunUntil([&] { return game.isGameOver; }, 60)) << "level " << level;
      Release();
      RunSeconds(3.5f);
      ASSERT_EQ(Outcome(), Result::Win);

      const Object* note = FindObject("PostIt");
      ASSERT_NE(note, nullptr);
      const Rect card = note->Require<RectTransform>().ScreenRect();
      const Camera& camera = *Camera::Main();
      const Object& head = game.salon->girl->GetHead().object();
      const Object& glass = *game.salon->mirror;
      // A flat mirror shows her face where its image stands behind the glass.
      const Vec3 image =
          head.Position() - 2.0f * Project(head.Position() - glass.Position(), glass.Forward());
      const Vec3 middle = camera.WorldToScreenPoint(image);
      const float radius =
          Length(Vec2(camera.WorldToScreenPoint(image + camera.object().Up() * head.WorldScale().y)) -
                 Vec2(middle)) *
          1.2f;
      const bool beside = middle.x + radius < card.min.x || middle.x - radius > card.max.x;
      const bool aboveOrBelow = middle.y - radius > card.max.y || middle.y + radius < card.min.y;
      EXPECT_TRUE(beside || aboveOrBelow)
          << screen.y << " high, level " << level << ": face at " << middle.y << " radius " << radius
          << " under the note from " << card.min.y << " to " << card.max.y;
      // Nor under the day's label, which hangs 170 canvas units from the top.
      EXPECT_LT(middle.y + radius, screen.y - 170 * Canvas::PixelsPerUnit())
          << screen.y << " high, level " << level;
      // The tips straight behind her, which the camera looks down on.
      const float lowest = RangeOverTips(*game.simulation, 160, 200, [&](const SegmentForShading& tip) {
                             return camera.WorldToScreenPoint(tip.pos).y;
                           }).x;
      EXPECT_LT(lowest, card.min.y - 0.04f * screen.y) << screen.y << " high, level " << level;
    }
  }
}

// A line that curves, slants or waves must still leave some of every strand it passes to dye, and stay below
// her ears, or a stretch of the path dyes nothing or dyes her face's frame.
TEST(DipDyeLevels, EveryLineRoundTheHeadStaysBetweenTheTipsAndTheEars) {
  for (const HairPaintingGame::DipDyeLevel& level : HairPaintingGame::DipDyeLevels()) {
    const float tips = Hair::kHeadY - level.haircut.drop;
    for (float angle = Hair::ToolWalker::kEndAngle; angle <= Hair::ToolWalker::kStartAngle; angle += 5) {
      const float top = level.dyeHeight + level.line.RiseAt(angle);
      EXPECT_GT(top, tips + 0.08f) << "at " << angle << " degrees, dye at " << level.dyeHeight;
      EXPECT_LT(top, Hair::kHeadY - 0.1f) << "at " << angle << " degrees, dye at " << level.dyeHeight;
    }
    EXPECT_GE(level.line.HighestRise(), level.line.RiseAt(180));
  }
}

TEST_F(HairGames, FullPaintingWaitsForTheHoldAndIgnoresThePalette) {
  auto& game = Start<FullPainting>("HairPaintingFull");
  EXPECT_EQ(game.hud->palette->ActiveIndex(), 1);
  for (const auto [point, seconds] : {std::pair(ScreenShare(0.5f, 0.5f), 0.4f),
                                      {ScreenShare(0.5f, 0.5f), 0.4f},
                                      {OnScreen(game.hud->palette->ButtonAt(1)), 1}}) {
    Press(point);
    RunSeconds(seconds);
    Release();
  }
  EXPECT_EQ(game.Score(), 0);
  EXPECT_EQ(Haptics::PlayCount(Haptic::Selection), 1);
}

// Each level stands the camera elsewhere; wherever it stands, a drag across the back of her head carries the
// tool about as far on the screen as the finger went, or the sides of her hair are out of reach. The drag
// goes both ways, since the path round her head looks shorter toward the side that faces away.
TEST_F(HairGames, FullPaintingToolKeepsUpWithTheFingerFromEveryCamera) {
  for (int level = 0; level < static_cast<int>(HairPaintingGame::FullLevels().size()); ++level) {
    Restart();
    auto& game = Start<FullPainting>("HairPaintingFull", level);
    const auto toolX = [&] { return OnScreen(*game.tool->paintingPoint).x; };
    float followed = 0;
    float dragged = 0;
    Press(ScreenShare(0.5f, 0.45f));
    RunSeconds(0.7f);
    for (const float to : {0.6f, 0.4f, 0.5f}) {
      const float fingerFrom = Input::Position().x;
      const float toolFrom = toolX();
      MoveTo(ScreenShare(to, 0.45f), 0.4f);
      RunSeconds(0.1f);
      followed += std::abs(toolX() - toolFrom);
      dragged += std::abs(Input::Position().x - fingerFrom);
    }
    Release();
    EXPECT_NEAR(followed / dragged, 1, 0.15f) << "level " << level;
  }
}

TEST_F(HairGames, OneColourEverywhereDoesNotWinAndPaintingOverTakesTheScoreBack) {
  auto& game = Start<FullPainting>("HairPaintingFull");
  PaintEverywhere();
  const float lowerShare = game.Score();
  Tap(OnScreen(game.hud->palette->ButtonAt(0)));
  Drag(ScreenShare(0.5f, 0.8f), ScreenShare(0.5f, 0.3f), 0.2f);
  Press(ScreenShare(0.5f, 0.4f));
  MoveTo(ScreenShare(0.5f, 0.5f));
  RunSeconds(1);
  EXPECT_NEAR(lowerShare, 0.45f, 0.2f);
  EXPECT_LT(game.Score(), lowerShare);
  EXPECT_FALSE(game.isGameOver);
}

TEST_F(HairGames, OneColourEverywhereFillsOnlyItsOwnGoalInTheFallback) {
  auto& game = Start<AndroidHairPainting::HairPaintController>("HairPaintingFullFallback");
  PaintEverywhere();
  EXPECT_NEAR(game.hud->scoreBar->fillAmount, 0.45f, 0.2f);
  EXPECT_TRUE(game.IsContinue());
}

// The mesh dip-dye soaks the ends through and thins out toward the line, strand by strand, instead of lying
// over them as one flat sheet: at the back, the tips are all dye, the hair above the line none, and between
// them a band of hair is part dye, part her own colour.
TEST_F(HairGames, MeshDipDyeFadesFromTheEndsUpToTheLine) {
  auto& game = Start<AndroidHairDipDye::GameManager>("HairPaintingBottomFallback");
  const HairPaintingGame::DipDyeLevel& level = HairPaintingGame::DipDyeLevels()[0];
  ASSERT_EQ(level.line.RiseAt(180), 0);
  Press(ScreenShare(0.5f, 0.3f));
  ASSERT_TRUE(RunUntil([&] { return game.isGameOver; }, 60));
  Release();
  const float tips = Hair::kHeadY - level.haircut.drop;
  // In the hair's own space, whose middle is the middle of her head: a slice of her back between two heights.
  const auto slice = [&](float from, float to) {
    return game.hair->RegionOf([&](Vec3 point) {
      const float y = point.y + Hair::kHeadY;
      return point.z < -0.1f && std::abs(point.x) < 0.15f && y >= from && y <= to;
    });
  };
  const auto shares = [&](float from, float to) {
    const auto region = slice(from, to);
    const float all = static_cast<float>(game.hair->CountPixels(region));
    EXPECT_GT(all, 20) << from << " to " << to;
    return Vec2(game.hair->CountPixels(region, level.dyeColor),
                game.hair->CountPixels(region, level.hairColor)) /
           all;
  };
  EXPECT_GT(shares(tips, tips + 0.06f).x, 0.9f);
  EXPECT_GT(shares(level.dyeHeight + 0.08f, level.dyeHeight + 0.16f).y, 0.95f);
  const Vec2 between = shares(level.dyeHeight - 0.02f, level.dyeHeight + 0.03f);
  EXPECT_GT(1 - between.x - between.y, 0.15f) << "dye " << between.x << ", hair " << between.y;
}

// A full painting ends with her turned round to the camera: once the result note is up, her head must show
// whole between the day's label and the note, from crown to chin, and large enough to read, on a 9:16 screen
// and a taller one.
TEST_F(HairGames, FullPaintingEndsOnHerFaceClearOfTheNote) {
  for (const Vec2i screen : {Vec2i(540, 960), Vec2i(540, 1200)}) {
    config.screenSize = screen;
    for (const int level : {0, 3}) {  // From straight behind, and from low and further back.
      Restart();
      auto& game = Start<FullPainting>("HairPaintingFull", level);
      game.salon->TurnRound();
      RunSeconds(1);
      MiniGame::ShowLevelCompleted();
      RunSeconds(1.5f);
      const Object* note = FindObject("PostIt");
      ASSERT_NE(note, nullptr);
      const Rect card = note->Require<RectTransform>().ScreenRect();
      const Camera& camera = *Camera::Main();
      const Object& head = game.salon->girl->GetHead().object();
      const Vec3 middle = camera.WorldToScreenPoint(head.Position());
      const float radius = Length(
          Vec2(camera.WorldToScreenPoint(head.Position() + camera.object().Up() * head.WorldScale().y)) -
          Vec2(middle));
      EXPECT_GT(middle.y - radius, card.max.y) << screen.y << " high, level " << level;
      EXPECT_LT(middle.y + radius, screen.y - 170 * Canvas::PixelsPerUnit())
          << screen.y << " high, level " << level;
      EXPECT_GT(radius, 0.13f * screen.x) << screen.y << " high, level " << level;
    }
  }
}

// The lines between the colours may slant or bow. Which band a point of her hair belongs to goes by the
// line's height where the point is: her right is the camera's right, behind her.
TEST(FullPaintingLevel, BandsFollowTheShapeOfTheLines) {
  HairPaintingGame::FullLevel level{.paintColors = {kWhite, kBlack, kWhite}, .separators = {1.0f, 0.8f}};

  struct Case {
    HairPaintingGame::BandLine line;
    Vec2 point;  // Across from her middle, and above the floor.
    int band;
    float distance;
  };

  const Case cases[] = {
      {{}, {0.2f, 1.02f}, 0, 0.02f},
      {{}, {-0.2f, 0.9f}, 1, 0.1f},
      {{}, {0, 0.7f}, 2, 0.1f},
      {{.slant = 0.05f}, {0.25f, 1.02f}, 1, 0.03f},    // The line is at 1.05 on her right,
      {{.slant = 0.05f}, {-0.25f, 1.02f}, 0, 0.07f},   // and at 0.95 on her left.
      {{.slant = -0.05f}, {-0.25f, 0.87f}, 1, 0.02f},  // The other way: 0.85 on her left.
      {{.bow = 0.04f}, {0.25f, 1.02f}, 1, 0.02f},      // A smile: up at both sides,
      {{.bow = 0.04f}, {-0.25f, 1.02f}, 1, 0.02f},
      {{.bow = 0.04f}, {0, 1.02f}, 0, 0.02f},       // and down in the middle.
      {{.bow = -0.04f}, {0.25f, 0.78f}, 1, 0.02f},  // A frown: 0.76 at her right.
  };
  for (const Case& c : cases) {
    level.line = c.line;
    EXPECT_EQ(level.BandAt(c.point.x, c.point.y), c.band) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(level.DistanceToLine(c.point.x, c.point.y), c.distance, 1e-5f)
        << c.point.x << ", " << c.point.y;
  }
  level.separators = {0.8f, 1.0f};
  EXPECT_THROW(level.Validate(), std::invalid_argument);
}

// The strand painting's picture is a two-colour style: one colour above a level line and the other below it,
// in the palette's two colours. Only the mesh hair, painted by parts, takes more bands or a shaped line.
TEST(FullPaintingLevel, StrandLevelsAreTwoColoursOverALevelLine) {
  for (const HairPaintingGame::FullLevel& level : HairPaintingGame::FullLevels()) {
    EXPECT_EQ(level.paintColors.size(), 2u);
    ASSERT_EQ(level.separators.size(), 1u);
    for (const float x : {-0.25f, 0.0f, 0.25f}) EXPECT_FLOAT_EQ(level.SeparatorAt(0, x), level.separators[0]);
  }
}

// The GPU finishes the hair in the style that the level asks for, one colour above its line and the other
// below it, the same bands that the picture and the guide line go by.
TEST_F(HairGames, FinishedStrandsTakeTheColourOfTheirBand) {
  for (const int index : {1, 2, 4}) {
    Restart();
    auto& game = Start<FullPainting>("HairPaintingFull", index);
    const HairPaintingGame::FullLevel& level = game.level;
    HairPaintingGame::StrandPainter painter(*game.simulation, kWhite);
    painter.SetTarget({.visibleHairRange = {0, 360},
                       .separatorY = level.separators[0],
                       .separatorRelaxation = level.lineMargin,
                       .lowerSeparators = {level.separators.begin() + 1, level.separators.end()},
                       .line = level.line});
    painter.Finish(level.paintColors, 1);
    const auto segments = game.simulation->segmentBuffer->GetData<SegmentDTO>();
    const auto shading = game.simulation->segmentForShadingBuffer->GetData<SegmentForShading>();
    const float scalp = game.simulation->object().Position().y;
    std::vector<int> seen(level.paintColors.size());
    for (const StrandDTO& strand : game.simulation->strandBuffer->GetData<StrandDTO>()) {
      for (int i = strand.firstSegmentIndex; i < strand.firstSegmentIndex + strand.nbSegments; ++i) {
        const Vec3 rest = segments[i].initialLocalPos;
        const float y = rest.y + scalp;
        if (level.DistanceToLine(rest.x, y) < level.lineMargin) continue;
        const int band = level.BandAt(rest.x, y);
        const Vec3 wanted(level.paintColors[band].Linear());
        ASSERT_LT(Distance(shading[i].colorLerp, wanted), 1e-3f)
            << "level " << index << ", band " << band << ", " << rest.x << " across and " << y << " up";
        ++seen[band];
      }
    }
    for (const int count : seen) EXPECT_GT(count, 100) << "level " << index;
  }
}

TEST_F(HairGames, PaintingRejectsALevelThatCannotBeScored) {
  auto& game = Start<FullPainting>("HairPaintingFull");
  HairPaintingGame::StrandPainter painter(*game.simulation, kWhite);
  EXPECT_THROW(painter.SetTarget({.separatorRelaxation = 10}), std::invalid_argument);
  HairPaintingGame::FullLevel level = game.level;
  level.separators.clear();
  EXPECT_THROW(level.Validate(), std::invalid_argument);
}

}  // namespace
}  // namespace Hometide
