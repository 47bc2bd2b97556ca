#pragma once

#include "engine/core/random.h"
#include "minigames/arcade/console/obstacle_pool.h"
#include "minigames/arcade/flappy/movement.h"

namespace Hometide::Gameboy {

/// Places the bird's columns, each with its opening at a random height.
class ColumnPooling : public ObstaclePool {
public:
  float columnSpawnMin = -3;
  float columnSpawnMax = 3;

  ColumnPooling() : ObstaclePool(6, Movement::kColumnsToWin) { spawnRate = 2; }

protected:
  Vec2 NextPosition() override {
    const Vec2 position(_spawnX, Random::Range(columnSpawnMin, columnSpawnMax));
    _spawnX += DrawGap();
    return position;
  }

private:
  float _spawnX = 10;
};

}  // namespace Hometide::Gameboy
