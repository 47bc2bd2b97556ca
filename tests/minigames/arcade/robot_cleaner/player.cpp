/*
 * Works out the whole solution from the grid before the first swipe, then plays it back one swipe
 * at a time. The search moves copies of the footprints, so the pieces in the scene stay put until
 * the hand swipes them.
 */
#include "tools/playtest/player.h"

#include <deque>
#include <set>

#include "minigames/arcade/robot_cleaner/grid_manager.h"

namespace Hometide::RoboCleaner {
namespace {

using namespace Playtest;

struct Move {
  size_t piece;
  Vec2i step;
};

struct Position {
  std::vector<Footprint> pieces;
  std::vector<Move> moves;  // that lead here

  // Leaves out the moves, so that two ways to the same layout count as one.
  std::vector<int> Key() const {
    std::vector<int> key;
    for (const Footprint& piece : pieces) key.insert(key.end(), {piece.corner.x, piece.corner.y});
    return key;
  }
};

/// The shortest solution, by breadth-first search. Empty if there is none.
std::vector<Move> Solve(const GridManager& grid) {
  std::deque<Position> open(1);
  for (const auto& piece : grid.gridModels) open.front().pieces.push_back(piece->Cells());
  std::set seen{open.front().Key()};
  const Vec2i finish(grid.FinishPosition.x, grid.FinishPosition.z);

  for (; !open.empty(); open.pop_front()) {
    // This reference outlives the push_back calls below, since a deque does not move its elements
    // when it grows at an end. The front is popped only after the loop body.
    const Position& now = open.front();
    for (size_t i = 0; i < now.pieces.size(); ++i) {
      // Holds all pieces but the one to be moved, which would otherwise stand in its own way.
      GridState others(grid.GridDimensions);
      for (size_t j = 0; j < now.pieces.size(); ++j) {
        if (j != i) others.Occupy(now.pieces[j]);
      }
      const bool isRobot = grid.gridModels[i]->isRoboCleaner;
      for (const Vec2i step : {Vec2i(0, 1), Vec2i(0, -1), Vec2i(1, 0), Vec2i(-1, 0)}) {
        if (isRobot && step.x != 0) continue;
        Position next = now;
        next.pieces[i].corner += step * others.FreeDistance(now.pieces[i], step);
        next.moves.push_back({i, step});
        if (isRobot && next.pieces[i].corner == finish) return next.moves;
        // A piece that cannot move gives the same key again and is dropped here.
        if (seen.insert(next.Key()).second) open.push_back(std::move(next));
      }
    }
  }
  return {};
}

Routine Win(Hand& hand) {
  co_await Wait(2.0f);
  for (const Move move : Solve(*GridManager::Instance)) {
    const Vec2 from = OnScreen(GridManager::Instance->gridModels[move.piece]->model->Position() + kUp * 0.4f);
    co_await hand.Swipe(from, from + Vec2(move.step) * 50.0f, 0.12f);
    co_await Wait(0.7f);
  }
}

const Player kPlayer("RoboCleaner", Win);

}  // namespace
}  // namespace Hometide::RoboCleaner
