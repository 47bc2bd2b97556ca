#pragma once

#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/find.h"

namespace Hometide::MiniGame {

/// Logs an error for each active object that has the tag but not the component which the game takes the tag
/// to promise. Call it on the first frame, so that the fault shows before a player runs into it.
template <class T>
void ReportTaggedWithout(std::string_view tag, std::string_view componentName) {
  for (const Handle<Object>& object : FindAllWithTag(tag)) {
    if (!object->Get<T>())
      LogError("The object {} is tagged \"{}\" but has no {}.", object->name, tag, componentName);
  }
}

}  // namespace Hometide::MiniGame
