/*
 * Sets out the traffic ahead along y, and moves the camera's object and the road's texture.
 */
#include "minigames/arcade/racer/road.h"

#include "engine/core/time.h"
#include "engine/render/sprite_renderer.h"
#include "template/helpers/extension_functions.h"

namespace Hometide::Gameboy {

void CarObstaclePooling::OnFirstFrame() {
  ObstaclePool::OnFirstFrame();
  // With _spawnY at 10 these stand at y 10, 12, 15 and 17, and the first random car comes at 19.
  constexpr Vec2 kOpening[] = {{kLanes[0], 0}, {kLanes[2], 2}, {kLanes[1], 5}, {kLanes[3], 7}};
  for (const Vec2 place : kOpening) PlaceAt(place + Vec2(0, _spawnY));
  _spawnY += 7;
}

Vec2 CarObstaclePooling::NextPosition() {
  const Vec2 position(GetRandomElement(kLanes), _spawnY + 2);
  // The gap is added after the place is taken, so it counts towards the next car.
  _spawnY += DrawGap();
  return position;
}

void CameraFollow::OnLateFrame() { object().SetPosition({0, objectToFollow->Position().y + offset, 0}); }

void ScrollingBackground::OnFrame() {
  object().Require<SpriteRenderer>().OwnMaterial().SetTextureOffset(
      {0, Repeat(Time::RealNow() * scrollSpeed, 1)});
}

}  // namespace Hometide::Gameboy
