#pragma once

#include <utility>

#include "minigames/arcade/console/obstacle_pool.h"

namespace Hometide::Gameboy {

/// Places the runner's five obstacles on the ground.
class ObstaclePooling : public ObstaclePool {
public:
  ObstaclePooling() : ObstaclePool(10, 5) {}

protected:
  Vec2 NextPosition() override { return {std::exchange(_spawnX, _spawnX + DrawGap()), 0.445f}; }

private:
  float _spawnX = 15;
};

}  // namespace Hometide::Gameboy
