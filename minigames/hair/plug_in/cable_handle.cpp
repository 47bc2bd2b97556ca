#include "minigames/hair/plug_in/cable_handle.h"

#include "engine/core/time.h"
#include "minigames/hair/plug_in/game_manager.h"

namespace Hometide::PlugIn {
namespace {

constexpr float kSettleRate = 6;    // share of the way left, per second
constexpr float kDragSpeed = 1.8f;  // units/s

}  // namespace

Routine CableHandle::StartUp() {
  co_await TakeRope();
  object().SetPosition(WithZ(object().Position(), GameManager::Instance->wireRestZone->Position().z));
  PointerReleased(X());
}

void CableHandle::PointerPressed() {
  _isHeld = true;
  GameManager::Instance->mommyHands->SetTarget(&GetRope(), X() > 0);
}

void CableHandle::PointerReleased(float x) {
  _isHeld = false;
  pluggedSocket = GameManager::Instance->FindSocketForHandle(*this, x);
  GameManager::Instance->mommyHands->SetTarget(nullptr, true);
}

void CableHandle::OnFixedStep() {
  const GameManager& game = *GameManager::Instance;
  if (game.GameState() == GameManager::State::ShufflingCables) return;
  const float restZ = game.wireRestZone->Position().z;
  const float movementZ = game.wireMovementZone->Position().z;
  const float share = kSettleRate * Time::Delta();

  Vec3 position = object().Position();
  if (_isHeld && game.IsSwiping()) {
    const float target = Clamp(PointerXAt(movementZ), -game.handlesXRange, game.handlesXRange);
    position.x = MoveTowards(position.x, target, kDragSpeed * Time::Delta());
  } else if (!_isHeld && pluggedSocket) {
    position.x = Lerp(position.x, pluggedSocket->Position().x, share);
  }
  position.z = Lerp(position.z, _isHeld ? movementZ : restZ, share);

  const float pluggedY = game.socket->slots.front()->Position().y;
  if (_isHeld || pluggedSocket) {
    const float lift = verticalMovementCurve.Evaluate(Clamp01(restZ - position.z) / (restZ - movementZ));
    position.y = pluggedY + game.handlesUnpluggedYOffset * lift;
  } else {
    position.y = Lerp(position.y, pluggedY + game.handlesUnpluggedYOffset, share);
  }
  object().SetPosition(position);
}

}  // namespace Hometide::PlugIn
