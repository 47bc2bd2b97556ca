#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "hair/strands/strand_mesh.h"

namespace Hometide::Tressora {

/// Draws the strands of the `HairSimulation` on its object as ribbons. The further away a camera is, the
/// fewer and thicker the strands that it sees.
class HairRenderer : public Component {
public:
  explicit HairRenderer(MaterialRef material = nullptr) : material(std::move(material)) {}

  MaterialRef material;         ///< See `HairMaterial`. The strands are drawn with a copy.
  bool updateMaterial = false;  ///< Whether the copy follows `material` in every frame.
  int tesselation = 0;          ///< Extra quads for each segment.
  float distanceForMaxDetail = 0.2f;
  float distanceForMinDetail = 10;
  /// This camera sees only the depth of a few wide strands, which is all that a soft shadow needs.
  Handle<Camera> shadowCamera;

  void ChangeMaterial(MaterialRef newMaterial);
  void UpdateMaterial();
  /// Chooses the density for a camera that is about to draw.
  void PrepareFor(const Camera& camera);

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  void ShowGroups(int lastGroup, const MaterialRef& drawnWith);

  MaterialRef _localMaterial;
  float _materialThickness = 0;
  std::array<std::vector<Handle<MeshRenderer>>, kLodCount> _filtersByLod;
};

}  // namespace Hometide::Tressora
