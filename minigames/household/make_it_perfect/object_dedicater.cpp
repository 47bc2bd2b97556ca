/*
 * Straightens a thing on its first tap, publishing the tap before the motion plays and onArrived
 * when it completes.
 */
#include "minigames/household/make_it_perfect/object_dedicater.h"

namespace Hometide::MakeItPerfect {

void ObjectDedicater::OnPointerDown(const PointerEvent&) {
  if (IsFixed) return;
  IsFixed = true;
  OnPublishEvent(*this);
  _straighten.Play(object(), timeSpeed).TieTo(this).OnComplete([this] { onArrived(); });
}

}  // namespace Hometide::MakeItPerfect
