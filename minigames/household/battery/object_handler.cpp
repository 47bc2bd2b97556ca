/*
 * Plays a part's motions on a tap: a cover cycles through them, another part moves once, when its
 * cover and Next allow.
 */
#include "minigames/household/battery/object_handler.h"

namespace Hometide::Battery {

void ObjectHandler::MoveAndRotate() {
  if (Motions.empty() || (Kapak && !Kapak->IsOpen())) return;
  if (IsCover()) {
    DoAction(_clickCount);
    // With two motions the count goes 0, 1, 0, so IsOpen turns true, then false.
    _clickCount = (_clickCount + 1) % Motions.size();
    OnPublishEvent(*this);
    return;
  }
  if (IsFixed || (Next && !Next->IsFixed)) return;
  IsFixed = true;
  OnPublishEvent(*this);
  DoAction(0);
}

void ObjectHandler::DoAction(size_t index) {
  Motions[index].Play(object(), timeSpeed).TieTo(this).OnComplete([this] { onArrived(); });
}

}  // namespace Hometide::Battery
