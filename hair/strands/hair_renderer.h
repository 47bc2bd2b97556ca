#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/compute.h"
#include "engine/render/gl_object.h"
#include "engine/render/mesh_renderer.h"
#include "hair/strands/strand_mesh.h"

namespace Hometide::Tressora {

class HairRenderer;
class HairSimulation;

/// One batch of ribbons, on a child of the `HairRenderer`. It draws the indices of its strands from the
/// vertices that the hair renderer lays for the camera.
class RibbonBatchRenderer : public MeshRenderer {
public:
  RibbonBatchRenderer(MeshRef mesh, HairRenderer& hair, int firstIndex, int indexCount)
      : MeshRenderer(std::move(mesh)), _hair(&hair), _firstIndex(firstIndex), _indexCount(indexCount) {}

  void Collect(DrawList& list) override;

private:
  HairRenderer* _hair;
  int _firstIndex;
  int _indexCount;
};

/// Draws the strands of the `HairSimulation` on its object as ribbons. The further away a camera is, the
/// fewer and thicker the strands that it sees.
///
/// Before a camera draws, a kernel places and lights both sides of every step of the strands that it sees,
/// from the simulation's shading records, into one vertex buffer; the strand meshes only index it. The
/// vertex work is then shared out like any other kernel's, and the driver's vertex stage, which runs on
/// one thread, only projects. With an `occluderRadius`, two more kernels then build one list of the quads to
/// draw, from the inside of the hair out, leaving out what the head hides and joining straight runs; the
/// first batch that draws draws that list, and the others nothing.
class HairRenderer : public Component {
public:
  explicit HairRenderer(MaterialRef material = nullptr) : material(std::move(material)) {}

  MaterialRef material;         ///< See `HairMaterial`. The strands are drawn with a copy.
  bool updateMaterial = false;  ///< Whether the copy follows `material` in every frame.
  int tesselation = 0;          ///< Extra quads for each segment.
  float distanceForMaxDetail = 0.2f;
  float distanceForMinDetail = 10;
  /// The radius of a ball about the object that hides the strands behind it from a camera, as a head does;
  /// they are then not drawn. 0 for none. The self-shadow map sees them all.
  float occluderRadius = 0;
  /// With an `occluderRadius`, the steps of a strand that run straight on the screen to within this many
  /// pixels are drawn as one, for every camera. 0 for none.
  float straightPixels = 0;
  /// This camera sees only the depth of a few wide strands, which is all that a soft shadow needs.
  Handle<Camera> shadowCamera;

  void ChangeMaterial(MaterialRef newMaterial);
  /// Call after setting the fields: the next frame makes a new copy of `material`, and a material whose
  /// shader is not a strand shader is reported (it stays in use).
  void OnEdited();
  void UpdateMaterial();
  /// Chooses the density for a camera that is about to draw, and lays its ribbons.
  void PrepareFor(const Camera& camera);

  /// Draws `count` indices from `first` with the material that a batch has.
  void DrawRibbons(const Material& drawnWith, int first, int count);

protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFirstFrame() override;
  void OnLateFrame() override;

private:
  void ShowGroups(int lastGroup, const MaterialRef& drawnWith);
  void LayRibbons(const Camera& camera, const Material& drawnWith, int lastGroup);
  void PrepareCompaction(const HairSimulation& simulation);
  void CompactRibbons(int seen);

  MaterialRef _localMaterial;
  MaterialRef _depthOnly;
  float _materialThickness = 0;
  std::array<std::vector<Handle<MeshRenderer>>, kLodCount> _filtersByLod;
  std::array<int, kLodCount> _strandsUpTo{};  ///< Strands in the groups up to each.
  int _rowsPerStrand = 0;
  ComputeShader _layer{"strand_ribbons"};
  ComputeBufferRef _ribbons;
  GlObject _vertexArray{GlObject::Kind::VertexArray};
  GlObject _indexBuffer{GlObject::Kind::Buffer};
  std::vector<uint32_t> _indices;  ///< Until they are uploaded.

  // What a camera that the head hides strands from draws instead of the batches: the quads that are not
  // hidden, in one list, with one draw.
  ComputeBufferRef _rowMasks;
  ComputeBufferRef _order;
  ComputeBufferRef _starts;
  ComputeBufferRef _compacted;
  ComputeBufferRef _command;
  bool _drawCompacted = false;  ///< For the camera that is drawing.
  bool _drawnCompacted = false;
};

}  // namespace Hometide::Tressora
