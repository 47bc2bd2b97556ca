#pragma once

#include "engine/scene/object.h"

namespace Hometide {

/// The object template of the consent window. Its root carries a `GDPRWindowController`.
void BuildConsentWindow(Object& window);

}  // namespace Hometide
