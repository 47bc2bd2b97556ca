#pragma once

#include "engine/scene/object.h"

namespace Hometide {

/// The handlers of the hub's own rate-us panel.
namespace RateScript {

/// A star's object is named by its number. More than three leads to the store.
void OnStartClick(const Object& star);
void OnCloseClick();

}  // namespace RateScript

}  // namespace Hometide
