/*
 * Tests single pieces as they are turned, then the path that a circuit makes of its plan.
 */
#include "minigames/arcade/track_puzzle/circuit.h"
#include "minigames/arcade/track_puzzle/item.h"
#include "tests/game_support/game_test.h"

namespace Hometide::TrackPuzzle {
namespace {

using TrackPuzzleTest = GameTest;

TEST_F(TrackPuzzleTest, APieceTurnsInEqualStepsAndDropsTapsWhileItTurns) {
  struct Case {
    Vec3 axis;
    bool halfTurn;
    float start;
    std::vector<float> steps;
  };

  // The first piece goes by quarter turns to 360. The second goes by 45 degrees and is done at
  // 180, because a half turn is allowed.
  for (const auto& [axis, halfTurn, start, steps] :
       {Case{kUp, false, 90, {180, 270, 360}}, {kForward, true, 270, {225, 180}}}) {
    auto& item = NewObject("Piece", kZero, axis * start).Add<Item>();
    item.axis = axis;
    item.isPlaced = false;
    item.isHalfTurnOk = halfTurn;
    for (const float step : steps) {
      EXPECT_FALSE(item.isPlaced);
      item.SetRotation();
      // This second call comes in the middle of the turn and must add nothing to it.
      item.SetRotation();
      RunSeconds(0.3f);
      EXPECT_NEAR(Angle(item.object().Rotation(), Euler(axis * step)), 0, 0.1f);
    }
    EXPECT_TRUE(item.isPlaced);
  }
}

TEST_F(TrackPuzzleTest, TheRunFollowsThePiecesAndAFaultyPlanIsRefused) {
  const Circuit circuit({{0, 0}, "RRUUUURDDLLLDD", {3}});
  for (const Piece& piece : circuit.Pieces()) {
    const Vec3 middle = piece.position + Euler(0, piece.yaw, 0) * PointOnPiece(piece.kind, 0.5f);
    float nearest = kInfinity;
    // Samples at 0.5, 1.5 and so on, the middle of each unit of length, where the pieces' own
    // middles should lie.
    for (float place = 0.5f; place < circuit.Length(); ++place)
      nearest = std::min(nearest, Distance(circuit.PointAt(place), middle));
    EXPECT_LT(nearest, 1e-3f);
  }
  // RUL ends one step above its start, and RULD closes but names 9 with only four moves.
  for (const CircuitPlan& plan :
       {CircuitPlan{{0, 0}, "LURD", {1}}, {{0, 0}, "RUL", {1}}, {{0, 0}, "RULD", {9}}}) {
    EXPECT_THROW(Circuit{plan}, std::invalid_argument) << plan.moves;
  }
}

}  // namespace
}  // namespace Hometide::TrackPuzzle
