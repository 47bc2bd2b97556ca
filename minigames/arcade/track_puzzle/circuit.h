#pragma once

#include <string>

#include "engine/animation/clip.h"

namespace Hometide::TrackPuzzle {

inline constexpr Vec2i kBoardCells{4, 5};  ///< Each is one unit square; the board's middle is the origin.

/// A closed track on the board.
struct CircuitPlan {
  Vec2i start;
  /// The way to each next cell: U, D, L or R. A cell that is passed twice is a crossing.
  std::string moves;
  /// The steps along the way whose pieces lie wrong.
  std::vector<int> wrong;
};

enum class PieceKind { Straight, Curve, Crossing };

/// In its own frame a straight runs along z, and a curve joins the -z edge to the +x edge.
struct Piece {
  PieceKind kind = PieceKind::Straight;
  Vec3 position{0};
  float yaw = 0;
  bool isWrong = false;
};

/// The middle line of a piece, from 0 to 1, moved `aside` toward its left.
Vec3 PointOnPiece(PieceKind kind, float along, float aside = 0);

class Circuit {
public:
  /// Throws, naming the fault, if the plan leaves the board, does not close, or cannot be solved.
  explicit Circuit(const CircuitPlan& plan);

  const std::vector<Piece>& Pieces() const { return _pieces; }

  /// The middles of the cells without track.
  std::vector<Vec3> FreeCells() const;

  float Length() const { return static_cast<float>(_cells.size()); }

  /// `place` counts cells from the edge by which the first is entered.
  Vec3 PointAt(float place) const;
  float YawAt(float place) const;
  /// Adds the tracks that take an object from a place round the circuit, easing off and in again.
  void AddRun(Clip& clip, const std::string& object, float from, int laps) const;

private:
  Vec3 CellAt(int step) const;

  std::vector<Vec2i> _cells;
  std::vector<Piece> _pieces;
};

}  // namespace Hometide::TrackPuzzle
