#include "tools/playtest/player.h"

#include "engine/scene/find.h"
#include "minigames/hair/plug_in/game_manager.h"

namespace Hometide::PlugIn {
namespace {

using namespace Playtest;

/// Two neighbouring cables change places on the way down.
struct Crossing {
  int left;  ///< The place of the left one, counted from the left.
  bool leftIsInFront;
};

Vec3 PointAtHeight(const Rope& rope, float y) {
  const auto& particles = rope.Particles();
  for (size_t i = 1; i < particles.size(); ++i) {
    const Vec3 above = particles[i - 1].position;
    const Vec3 below = particles[i].position;
    if (below.y <= y) return Lerp(above, below, InverseLerp(above.y, below.y, y));
  }
  return particles.back().position;
}

/// Adds a crossing, unless it only undoes an earlier one.
void Append(std::vector<Crossing>& tangle, Crossing crossing) {
  const auto near = std::find_if(tangle.rbegin(), tangle.rend(), [&](Crossing earlier) {
    return std::abs(earlier.left - crossing.left) < 2;
  });
  if (near != tangle.rend() && near->left == crossing.left && near->leftIsInFront != crossing.leftIsInFront) {
    tangle.erase(std::next(near).base());
  } else {
    tangle.push_back(crossing);
  }
}

/// Follows the cables with the eye, from the desk down to the plugs.
std::vector<Crossing> ReadTangle(const GameManager& game) {
  std::vector<Crossing> tangle;
  std::vector<Handle<CableHandle>> order = game.handles;
  for (float y = order[0]->cableStartPos->Position().y; y > game.socket->slots[0]->Position().y;
       y -= 0.001f) {
    for (int i = 0; i + 1 < std::ssize(order); ++i) {
      const Vec3 left = PointAtHeight(order[i]->GetRope(), y);
      const Vec3 right = PointAtHeight(order[i + 1]->GetRope(), y);
      if (left.x <= right.x) continue;
      Append(tangle, {i, left.z < right.z});
      std::swap(order[i], order[i + 1]);
    }
  }
  return tangle;
}

/// The slots that hold a plug, from the left.
std::vector<int> TakenSlots(const GameManager& game) {
  std::vector<int> taken;
  for (const auto& plug : game.handles) {
    taken.push_back(std::ranges::find(game.socket->slots, plug->pluggedSocket) - game.socket->slots.begin());
  }
  std::ranges::sort(taken);
  return taken;
}

/// Far moves are dragged and near ones tapped, as it comes naturally.
Routine MovePlug(Hand& hand, Handle<GameManager> game, int from, int to) {
  const Vec2 start = OnScreen(*game->socket->slots[from]);
  const Vec3 slot = game->socket->slots[to]->Position();
  if (std::abs(to - from) == 1) {
    co_await hand.Tap(start);
    co_await hand.Tap(OnScreen(slot));
  } else {
    const Vec2 end = OnScreen(WithZ(slot, game->wireMovementZone->Position().z));
    co_await hand.Drag(start, {end.x, start.y}, 0.25f + 0.2f * static_cast<float>(std::abs(to - from)));
  }
  co_await Wait(0.4f);
}

/// Frees the slot just past the plug at `place`, in `direction`, by moving plugs up without crossing any.
Routine MakeRoom(Hand& hand, Handle<GameManager> game, int place, int direction) {
  const std::vector<int> taken = TakenSlots(*game);
  const auto firstFree = [&](int slot, int step) {
    while (std::ranges::count(taken, slot) > 0) slot += step;
    return slot;
  };
  int gap = firstFree(taken[place], direction);
  int wanted = taken[place] + direction;
  if (gap < 0 || gap >= std::ssize(game->socket->slots)) {
    direction = -direction;
    gap = firstFree(taken[place], direction);
    wanted = taken[place];
  }
  for (; gap != wanted; gap -= direction) co_await MovePlug(hand, game, gap - direction, gap);
}

/// Undoes the crossings from the bottom up: the cable in front goes back over as many as it can at once.
Routine Untangle(Hand& hand, Handle<GameManager> game, std::vector<Crossing> tangle) {
  while (!tangle.empty()) {
    const bool leftIsInFront = tangle.back().leftIsInFront;
    const int direction = leftIsInFront ? -1 : 1;
    const int mover = tangle.back().left + (leftIsInFront ? 1 : 0);
    int passed = mover;
    while (!tangle.empty() && tangle.back().leftIsInFront == leftIsInFront &&
           tangle.back().left == std::min(passed, passed + direction)) {
      passed += direction;
      tangle.pop_back();
    }
    co_await MakeRoom(hand, game, passed, direction);
    const std::vector<int> taken = TakenSlots(*game);
    co_await MovePlug(hand, game, taken[mover], taken[passed] + direction);
  }
}

Routine Win(Hand& hand) {
  const Handle<GameManager> game = FindFirst<GameManager>();
  co_await WaitUntil([game] { return game->TakesInput(); });
  while (game->TakesInput()) {
    co_await Untangle(hand, game, ReadTangle(*game));
    co_await Wait(1.5f);
  }
}

const Player kPlayer("PlugIn", Win);

}  // namespace
}  // namespace Hometide::PlugIn
