#pragma once

#include <array>

#include "minigames/arcade/console/obstacle_pool.h"

namespace Hometide::Gameboy {

inline constexpr std::array<float, 4> kLanes{0.435f, 1.3f, -0.45f, -1.35f};

/// The traffic: an opening pattern with a car in each lane, and then six in random lanes.
class CarObstaclePooling : public ObstaclePool {
public:
  CarObstaclePooling() : ObstaclePool(10, 6) {}

protected:
  void OnFirstFrame() override;
  Vec2 NextPosition() override;

private:
  float _spawnY = 10;
};

/// Keeps its object level with the car, over the middle of the road.
class CameraFollow : public Component {
public:
  Handle<Object> objectToFollow;
  float offset = 3.5f;  ///< Units ahead.

protected:
  void OnLateFrame() override;
};

/// Rolls the texture of its object's sprite, in real time.
class ScrollingBackground : public Component {
public:
  float scrollSpeed = 0.7f;  ///< Repeats a second.

protected:
  void OnFrame() override;
};

}  // namespace Hometide::Gameboy
