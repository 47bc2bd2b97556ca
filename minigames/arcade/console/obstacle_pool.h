#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace Hometide::Gameboy {

/// Makes obstacles out of sight, and puts a fixed number of them in the player's way, one at a time.
class ObstaclePool : public Component {
public:
  std::vector<ObjectTemplate> Templates;
  float spawnRate = 4;  ///< Seconds between placements.
  float gapMin = 3;     ///< Units along the way.
  float gapMax = 10;

  /// Those that are in the way, nearest to the start first.
  const std::vector<Handle<Object>>& Placed() const { return _placed; }

protected:
  ObstaclePool(int poolSize, int spawnLimit) : _poolSize(poolSize), _spawnsLeft(spawnLimit) {}

  void OnFirstFrame() override;
  void OnFrame() override;

  /// Where the next timed obstacle goes.
  virtual Vec2 NextPosition() = 0;

  void PlaceAt(Vec2 position);
  float DrawGap() const;

private:
  int _poolSize;
  int _spawnsLeft;
  float _timeSinceLastSpawn = 0;
  std::vector<Handle<Object>> _obstacles;
  std::vector<Handle<Object>> _placed;
};

}  // namespace Hometide::Gameboy
