/*
 * Keeps a light in `Live<Light>` while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/scene/live.h"

namespace Hometide {

void Light::OnEnable() { Live<Light>::Add(*this); }

void Light::OnDisable() { Live<Light>::Remove(*this); }

}  // namespace Hometide
