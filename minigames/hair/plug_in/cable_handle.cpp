#include "minigames/hair/plug_in/cable_handle.h"

#include "engine/core/time.h"
#include "minigames/hair/plug_in/game_manager.h"

namespace Hometide::PlugIn {
namespace {

constexpr float kSettleRate = 6;        // share of the way left, per second
constexpr float kDragSpeed = 1.8f;      // units/s
constexpr float kHomeDistance = 0.02f;  // units from its place in the slot

}  // namespace

Routine CableHandle::StartUp() {
  co_await TakeRope();
  object().SetPosition(WithZ(object().Position(), GameManager::Instance->wireRestZone->Position().z));
  PointerReleased(X());
}

void CableHandle::PointerPressed() {
  _isHeld = _isInHand = true;
  GameManager::Instance->mommyHands->SetTarget(&GetRope(), X() > 0);
}

void CableHandle::PointerReleased(float x) {
  _isHeld = false;
  pluggedSocket = GameManager::Instance->FindSocketForHandle(*this, x);
  // A plug that she puts down is still in her hand until it is home: a lifted plug never hangs in the air.
  if (!_isInHand) GameManager::Instance->mommyHands->SetTarget(nullptr, true);
}

void CableHandle::LetGoWhenHome(Vec3 position) {
  if (!_isInHand || _isHeld || !pluggedSocket) return;
  const GameManager& game = *GameManager::Instance;
  const Vec3 home = WithZ(pluggedSocket->Position(), game.wireRestZone->Position().z);
  if (std::abs(position.x - home.x) > kHomeDistance || std::abs(position.z - home.z) > kHomeDistance) return;
  _isInHand = false;
  // Another plug may have been taken up meanwhile; that hand keeps it.
  if (!game.GetHeldCable()) game.mommyHands->SetTarget(nullptr, true);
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
  LetGoWhenHome(position);
}

}  // namespace Hometide::PlugIn
