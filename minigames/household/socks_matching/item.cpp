/*
 * Flies one item between the place it had at creation, a slot and the basket's bottom. Trips to a
 * slot or home first kill the tweens under way, so a new order replaces the old.
 */
#include "minigames/household/socks_matching/item.h"

#include "engine/input/haptics.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "minigames/household/socks_matching/game_manager.h"

namespace Hometide::SocksMatching {

void Item::OnCreate() {
  _initialPosition = object().Position();
  _initialRotation = object().Rotation();
}

void Item::OnFirstFrame() {
  if (GameManager::instance->HasDragMechanic) _duration = 0.3f;
}

void Item::MoveToTargetPosition(Object& target) {
  KillTweens(object());
  TweenMove(object(), target.Position() + kUp * targetPositionOffsetY, _duration)
      .SetEase(Ease::InOutSine)
      .TieTo(target)
      .OnComplete([this, &target] {
        Haptics::Play(Haptic::LightImpact);
        object().SetParent(target.Parent());
        // Set only on landing; during the flight GameManager::Holds is what knows of the item.
        isPlaced = true;
      });
}

void Item::ComeBackToArea() {
  isPlaced = false;
  KillTweens(object());
  TweenRotate(object(), _initialRotation, 0.1f);
  TweenMove(object(), _initialPosition, 0.2f);
}

void Item::MoveUpAndComeBackToFirstPosition() {
  // GameManager empties its slots right after the drop begins, which would otherwise send the pair
  // home.
  if (_destroy) return;
  KillTweens(object());
  TweenMoveY(object(), object().Position().y + 0.4f, 0.05f).OnComplete([this] { ComeBackToArea(); });
}

void Item::SetMatched(Object& basket) {
  object().SetParent(&basket).SetLayer("SelectedGarbage").Require<BoxCollider>().SetEnabled(false);
}

void Item::MoveDownAndDestroy(Vec3 bottom) {
  _destroy = true;
  TweenScale(object(), 0.6f, 0.1f);
  TweenMove(object(), bottom, 0.2f).SetDelay(0.05f);
  // 0.05 s of delay and 0.2 s of fall: it vanishes on arrival.
  After(0.25f, [this] { object().SetActive(false); });
}

}  // namespace Hometide::SocksMatching
