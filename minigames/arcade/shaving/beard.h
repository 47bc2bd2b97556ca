#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace Hometide::ShavingGame {

/// One piece of the beard. Its child carries the collider that a blade touches.
class BeardState : public Component {
public:
  explicit BeardState(int index) : Index(index) {}

  const int Index;
};

using BeardPieces = std::vector<Handle<BeardState>>;

/// What a level makes of the face's pieces.
struct CorrectBeardModel {
  std::vector<int> BeardIndexs;  ///< The style to keep: no blade cuts these.
  BeardPieces TotalCuttingBeardList;
  BeardPieces HiddenBeardList;
};

/// Draws the pieces that still stand, in one go. They are children of its object.
class BeardRenderer : public InstancedMeshRenderer {
public:
  using InstancedMeshRenderer::InstancedMeshRenderer;

  void AddPiece(Object& piece, Color shade) { _tufts.push_back({piece, shade}); }

  void Collect(DrawList& list) override;

private:
  struct Tuft {
    Handle<Object> piece;
    Color shade;
  };

  std::vector<Tuft> _tufts;
};

/// Now and then flashes the material of the pieces that are to be cut.
class BeardBlinkController : public Component {
public:
  BeardBlinkController(MaterialRef material, Color blinkColor)
      : _material(std::move(material)), _blinkColor(blinkColor) {}

protected:
  void OnFirstFrame() override { StartRoutine(Blink()); }

private:
  Routine Blink();

  MaterialRef _material;
  Color _blinkColor;
};

}  // namespace Hometide::ShavingGame
