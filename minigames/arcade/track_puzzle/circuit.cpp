/*
 * Turns a string of moves into a closed loop of board cells and the track pieces that cover it,
 * then tells where any place on that loop lies. The constructor fills both lists once and throws
 * on a bad plan, so the other methods can count on a loop that has cells. Positions pass from
 * CellAt through PointAt into the animation keys that AddRun writes.
 */
#include "minigames/arcade/track_puzzle/circuit.h"

#include <fmt/core.h>

namespace Hometide::TrackPuzzle {
namespace {

// The cell's y becomes z: on the 4 by 5 board, cell {0, 0} has its middle at (-1.5, 0, -2).
Vec3 MiddleOf(Vec2i cell) {
  const Vec2 middle = Vec2(cell) - Vec2(kBoardCells - 1) / 2.0f;
  return {middle.x, 0, middle.y};
}

float YawOf(Vec3 direction) { return SignedAngle(kForward, direction, kUp); }

}  // namespace

// A curve is a quarter circle round the corner (0.5, -0.5). Its left is the outer side, so `aside`
// adds to the radius of 0.5. A crossing is measured as a straight.
Vec3 PointOnPiece(PieceKind kind, float along, float aside) {
  if (kind != PieceKind::Curve) return {-aside, 0, along - 0.5f};
  return Vec3(0.5f, 0, -0.5f) + Euler(0, 90 * along, 0) * kLeft * (0.5f + aside);
}

Circuit::Circuit(const CircuitPlan& plan) {
  const auto fail = [&plan](const char* fault) {
    throw std::invalid_argument(fmt::format("The circuit {} {}.", plan.moves, fault));
  };
  Vec2i cell = plan.start;
  for (const char move : plan.moves) {
    if (glm::clamp(cell, Vec2i(0), kBoardCells - 1) != cell) fail("leaves the board");
    _cells.push_back(cell);
    cell += Vec2i((move == 'R') - (move == 'L'), (move == 'U') - (move == 'D'));
  }
  if (cell != plan.start) fail("does not close");

  for (int step = 0; step < std::ssize(_cells); ++step) {
    const Vec3 in = CellAt(step) - CellAt(step - 1);
    const Vec3 out = CellAt(step + 1) - CellAt(step);
    if (const auto earlier = std::ranges::find(_pieces, CellAt(step), &Piece::position);
        earlier != _pieces.end()) {
      earlier->kind = PieceKind::Crossing;
      continue;
    }
    // A left turn is a right turn driven backwards.
    const float yaw = YawOf(Cross(in, out).y < 0 ? -out : in);
    // Right and then up is a left turn, so the yaw is that of down, a half turn: the curve's -z
    // and +x edges then lie at the top and on the left.
    _pieces.push_back({in == out ? PieceKind::Straight : PieceKind::Curve, CellAt(step), yaw,
                       std::ranges::count(plan.wrong, step) > 0});
  }
  const auto turnable = std::ranges::count_if(
      _pieces, [](const Piece& piece) { return piece.isWrong && piece.kind != PieceKind::Crossing; });
  // A step that is listed twice, lies outside the circuit or falls on a crossing makes the two
  // counts differ.
  if (turnable == 0 || turnable != std::ssize(plan.wrong))
    fail("lists a wrong piece that cannot be turned, or none");
}

std::vector<Vec3> Circuit::FreeCells() const {
  std::vector<Vec3> free;
  for (int i = 0; i < kBoardCells.x * kBoardCells.y; ++i) {
    const Vec2i cell{i % kBoardCells.x, i / kBoardCells.x};
    if (std::ranges::count(_cells, cell) == 0) free.push_back(MiddleOf(cell));
  }
  return free;
}

Vec3 Circuit::CellAt(int step) const {
  const int count = static_cast<int>(_cells.size());
  // Wraps both ways: of 14 cells, step -1 gives the last, 13, and step 14 gives 0.
  return MiddleOf(_cells[(step % count + count) % count]);
}

Vec3 Circuit::PointAt(float place) const {
  const int step = static_cast<int>(std::floor(place));
  const Vec3 in = CellAt(step) - CellAt(step - 1);
  const Vec3 out = CellAt(step + 1) - CellAt(step);
  const Vec3 local =
      PointOnPiece(in == out ? PieceKind::Straight : PieceKind::Curve, place - std::floor(place));
  // `in` and `out` serve as the piece's z and x axes, so a left turn needs no mirrored case.
  return CellAt(step) + in * local.z + out * local.x;
}

float Circuit::YawAt(float place) const { return YawOf(PointAt(place + 0.15f) - PointAt(place - 0.15f)); }

void Circuit::AddRun(Clip& clip, const std::string& object, float from, int laps) const {
  const int keys = 8 * laps * static_cast<int>(_cells.size());
  Clip::VectorKeys positions;
  Clip::VectorKeys rotations;
  float yaw = YawAt(from);
  for (int key = 0; key <= keys; ++key) {
    const float t = static_cast<float>(key) / static_cast<float>(keys);
    // The blend keeps 30% of the mean speed at both ends; whole laps end at the place where they
    // began.
    const float place = from + Length() * static_cast<float>(laps) * Lerp(t, SmoothStep(0, 1, t), 0.7f);
    // Adding the shortest change lets the yaw run on from 170 to 190. A jump to -170 would make
    // the linear keys spin the object back.
    yaw += DeltaAngle(yaw, YawAt(place));
    positions.emplace_back(t * clip.Length(), PointAt(place));
    rotations.emplace_back(t * clip.Length(), Vec3(0, yaw, 0));
  }
  clip.Interpolate(Interpolation::Linear).Position(object, positions).Rotation(object, rotations);
}

}  // namespace Hometide::TrackPuzzle
