/*
 * Gives each renderer its serial and material, and lists it in `Live` while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/scene/live.h"

namespace Hometide {

Renderer::Renderer(MaterialRef material) : _material(std::move(material)) {
  static uint64_t lastSerial = 0;
  _serial = ++lastSerial;
}

const MaterialRef& Renderer::SharedMaterial() {
  if (!_material) _material = Material::Toy();
  return _material;
}

void Renderer::SetMaterial(MaterialRef material) {
  _material = std::move(material);
  _ownsMaterial = false;
}

// Clones only once: the flag stays set until `SetMaterial` brings in a material that others may
// share.
Material& Renderer::OwnMaterial() {
  if (!_ownsMaterial) _material = SharedMaterial()->Clone();
  _ownsMaterial = true;
  return *_material;
}

void Renderer::OnEnable() { Live<Renderer>::Add(*this); }

void Renderer::OnDisable() { Live<Renderer>::Remove(*this); }

}  // namespace Hometide
