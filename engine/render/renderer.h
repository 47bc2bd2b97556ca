#pragma once

#include <cstdint>

#include "engine/render/draw_call.h"
#include "engine/scene/component.h"

namespace Hometide {

/// A component that is drawn while it is enabled. A subclass implements `Collect`; if it overrides
/// `OnEnable` or `OnDisable` it calls these too.
class Renderer : public Component {
public:
  bool castShadows = true;  ///< Blended materials never cast.
  bool receiveShadows = true;
  int sortingOrder = 0;  ///< Within a queue, higher is drawn later.

  /// The material in use, which other renderers may be using too.
  const MaterialRef& SharedMaterial();
  void SetMaterial(MaterialRef material);
  /// The material in use, copied first if it is not yet this renderer's alone.
  Material& OwnMaterial();

  /// Tints this renderer only.
  void SetColor(Color tint) { OwnMaterial().SetColor(tint); }

  Color GetColor() { return SharedMaterial()->GetColor(); }

  /// Adds what there is to draw. Called for each camera of each drawn frame: change no game state here.
  virtual void Collect(DrawList& list) = 0;

  /// Whether `Collect` draws instances, which need their own form of the shader.
  virtual bool DrawsInstances() const { return false; }

  /// Rises with each renderer made; it settles ties in the drawing order.
  uint64_t Serial() const { return _serial; }

protected:
  explicit Renderer(MaterialRef material = nullptr);

  void OnEnable() override;
  void OnDisable() override;

private:
  MaterialRef _material;
  bool _ownsMaterial = false;
  uint64_t _serial;
};

}  // namespace Hometide
