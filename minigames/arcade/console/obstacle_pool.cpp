/*
 * Fills a pool from random templates, parked out of the way, then moves them one by one on a timer
 * to where the derived class says, until the limit is used up.
 */
#include "minigames/arcade/console/obstacle_pool.h"

#include "engine/core/time.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::Gameboy {

void ObstaclePool::OnFirstFrame() {
  constexpr Vec3 kParking{-15, -25, 0};
  if (Templates.empty()) {
    SetEnabled(false);
    throw std::logic_error(fmt::format("The pool '{}' has no obstacle templates.", object().name));
  }
  for (int i = 0; i < _poolSize; ++i)
    _obstacles.emplace_back(Instantiate(GetRandomElement(Templates), kParking, kNoRotation));
}

void ObstaclePool::OnFrame() {
  _timeSinceLastSpawn += Time::Delta();
  if (_timeSinceLastSpawn < spawnRate || _spawnsLeft == 0) return;
  _timeSinceLastSpawn = 0;
  --_spawnsLeft;
  PlaceAt(NextPosition());
}

void ObstaclePool::PlaceAt(Vec2 position) {
  // The count so far picks the obstacle: in a pool of 5, the sixth placement takes index 5 % 5 =
  // 0.
  _placed.emplace_back(_obstacles[_placed.size() % _obstacles.size()]->SetPosition({position, 0}));
}

float ObstaclePool::DrawGap() const { return Random::Range(gapMin, gapMax); }

}  // namespace Hometide::Gameboy
