/*
 * Remembers how an item lay at the start, and either tweens it back there or flies it into a
 * placeholder and reports it as placed.
 */
#include "minigames/household/packing/item.h"

#include "engine/input/haptics.h"
#include "engine/tween/tweens.h"
#include "minigames/household/packing/event_manager.h"

namespace Hometide::Packing {

void Item::OnCreate() {
  _initialPosition = object().Position();
  _initialRotation = object().Rotation();
}

// It may be caught on its way back.
void Item::PickObject() { KillTweens(object()); }

void Item::MoveToTargetPosition(Placeholder& placeholder, Flight flight) {
  // Locked and filled before the flight, so that neither the item nor its placeholder can be used
  // again while it is in the air.
  _isLocked = true;
  placeholder.SetPlaceholderFilled();
  StartRoutine(Fly(placeholder.object(), flight));
}

void Item::ComeBackToArea() {
  TweenRotate(object(), _initialRotation, 0.1f);
  TweenMove(object(), _initialPosition, 0.2f);
}

Routine Item::Fly(Handle<Object> target, Flight flight) {
  // Not awaited, so the item turns while it moves.
  TweenRotate(object(), target->Rotation(), flight.seconds);
  co_await TweenMove(object(), target->Position() + kUp * flight.height, flight.seconds);
  co_await TweenMove(object(), target->Position(), 0.2f);
  Haptics::Play(Haptic::LightImpact);
  object().SetParent(&*target);
  EventManager::Instance()->onItemPlaced(*this);
}

}  // namespace Hometide::Packing
