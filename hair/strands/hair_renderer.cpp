/*
 * Turns simulated strands into ribbons, laid anew for each camera. `OnFirstFrame` sizes the
 * buffers and builds one index list, split into batches by level of detail; `OnLateFrame` looks
 * after a private copy of the material. The hook set in `OnEnable` calls `PrepareFor`, which picks
 * the groups and the width for a camera and runs the kernels, and the batches then call back into
 * `DrawRibbons`. Cameras share the ribbon buffer, the kernel's properties and the compaction
 * flags, so one camera has to draw before the next is prepared.
 */
#include "hair/strands/hair_renderer.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include "engine/core/time.h"
#include "engine/render/camera_pass.h"
#include "engine/render/frame.h"
#include "engine/render/gl.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"
#include "hair/strands/hair_self_shadow_caster.h"
#include "hair/strands/hair_simulation.h"

namespace Hometide::Tressora {
namespace {

constexpr int kShadowGroups = 4;
constexpr float kShadowWidening = 3;
constexpr int kThreadsPerGroup = 64;
constexpr int kMostCompactedRows = 64;  // Bits of `_HiddenRows` for each strand.

/// What `strand_ribbons.comp` writes for each side of each row: a position, a colour and a shine.
struct RibbonVertex {
  Vec3 position;
  Vec4 color;
  Vec4 shine;
};

static_assert(sizeof(RibbonVertex) == 44);

}  // namespace

void RibbonBatchRenderer::Collect(DrawList& list) {
  const Material* drawnWith = SharedMaterial().get();
  if (!drawnWith || _indexCount == 0) return;
  // The callback holds plain pointers, so the hair renderer and the material must outlive the draw
  // list.
  list.Add({.custom = [hair = _hair, drawnWith, first = _firstIndex, count = _indexCount] {
    hair->DrawRibbons(*drawnWith, first, count);
  }});
}

void HairRenderer::ChangeMaterial(MaterialRef newMaterial) {
  material = std::move(newMaterial);
  _localMaterial = nullptr;
}

void HairRenderer::OnEdited() {
  _localMaterial = nullptr;
  if (!material) return;
  std::string shader = material->shader;
  // `std::tolower` is undefined for negative values, hence the unsigned character.
  std::ranges::transform(shader, shader.begin(), [](unsigned char c) { return std::tolower(c); });
  if (shader.find("tressora") == std::string::npos) {
    LogError("The material {} does not use the Tressora shader. Material is discarded.", material->shader);
  }
}

void HairRenderer::UpdateMaterial() {
  const ComputeBufferRef& shading = object().Require<HairSimulation>().segmentForShadingBuffer;
  // Until the simulation has its shading buffer there is no copy, and `OnLateFrame` tries again in
  // each frame.
  _localMaterial = material && shading ? material->Clone() : nullptr;
  if (!_localMaterial) return;
  // Remembered from the source, because `PrepareFor` overwrites the width in the copy.
  _materialThickness = material->GetFloat("_ThicknessRoot");
  _localMaterial->SetBuffer("_SegmentsForShading", shading);
  _localMaterial->SetKeyword("TESSELATED", tesselation > 0);
  ShowGroups(kLodCount - 1, _localMaterial);
}

void HairRenderer::OnCreate() {
  if (material) return;
  LogError("The hair renderer does not have a material. The renderer is deactivated.");
  SetEnabled(false);
}

void HairRenderer::OnEnable() {
  Camera::BeforeCull().Add(this, [this](const Camera& camera) {
    // A self-shadow map that is due is drawn first, and the caster then prepares the hair itself.
    const HairSelfShadowCaster* caster = object().Get<HairSelfShadowCaster>();
    // The shadow pass lays its ribbons in the same buffer, so any laid for this camera beforehand
    // would be lost.
    if (caster && caster->IsEnabled() && caster->IsStale()) return;
    PrepareFor(camera);
  });
}

void HairRenderer::OnDisable() { Camera::BeforeCull().Remove(this); }

void HairRenderer::OnFirstFrame() {
  const HairSimulation& simulation = object().Require<HairSimulation>();
  const std::vector<Strand>& strands = simulation.strands;
  if (strands.empty()) {
    LogWarning("The simulation does not contain any strand to render.");
    return;
  }
  // Relies on every strand having an equal share of the segment list.
  const int slots = static_cast<int>(simulation.segments.size() / strands.size());
  _rowsPerStrand = RibbonRowsPerStrand(slots, tesselation);
  _ribbons = ComputeBuffer::Create(strands.size() * _rowsPerStrand * 2, sizeof(RibbonVertex));
  for (const StrandBatch& batch : BatchStrands(strands, tesselation)) {
    const std::vector<uint32_t> indices = RibbonIndices(strands, batch, tesselation, _rowsPerStrand);
    // The batch begins at the present end of `_indices`, so it is made before its own indices are
    // appended.
    auto& renderer = object()
                         .AddChild("Hair mesh")
                         .Add<RibbonBatchRenderer>(nullptr, *this, static_cast<int>(_indices.size()),
                                                   static_cast<int>(indices.size()));
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    renderer.castShadows = renderer.receiveShadows = false;
    renderer.SetEnabled(false);
    _filtersByLod.at(batch.group).emplace_back(renderer);
    // With 100 strands in group 0 and 200 in group 1, the entries are 100 and then 300 from there
    // on. Later batches overwrite earlier ones, so they must come in the order of groups and
    // strands.
    for (int group = batch.group; group < kLodCount; ++group) _strandsUpTo[group] = batch.first + batch.count;
  }
  // Decided once, and only after `_indices` is complete, since its size sets that of `_compacted`.
  // A radius set later does not turn compaction on.
  if (occluderRadius > 0 && _rowsPerStrand <= kMostCompactedRows) PrepareCompaction(simulation);
}

// Strands are drawn from the inside of the hair out, so that the soft edge of each falls on what lies under
// it and not on the background.
void HairRenderer::PrepareCompaction(const HairSimulation& simulation) {
  const std::vector<Strand>& strands = simulation.strands;
  std::vector<float> depth(strands.size());
  for (size_t index = 0; index < strands.size(); ++index) {
    const Strand& strand = strands[index];
    for (int point = 0; point < strand.segmentCount; ++point) {
      // Depth is the mean distance of a strand's points from the local origin: 0.1 and 0.3 give
      // 0.2. It uses the initial positions, so the order is not revised as the hair moves.
      depth[index] += Length(simulation.segments[strand.firstSegmentIndex + point].initialLocalPos);
    }
    // The lower bound of 1 keeps a strand without segments from dividing by zero, which would put
    // NaN into the sort.
    depth[index] /= static_cast<float>(std::max(strand.segmentCount, 1));
  }
  std::vector<int32_t> order(strands.size());
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, [&](int32_t a, int32_t b) { return depth[a] < depth[b]; });
  _order = ComputeBuffer::Create(order);
  _rowMasks = ComputeBuffer::Create(strands.size() * 4, sizeof(uint32_t));
  _starts = ComputeBuffer::Create(strands.size(), sizeof(uint32_t));
  // Hiding and joining only take quads away, so room for the full list is enough.
  _compacted = ComputeBuffer::Create(std::max<size_t>(_indices.size(), 1), sizeof(uint32_t));
  // An indexed indirect draw command has five 32-bit fields.
  _command = ComputeBuffer::Create(5, sizeof(uint32_t));
}

void HairRenderer::OnLateFrame() {
  // Comes before the settings below, because it replaces the copy that they are made on.
  if (!_localMaterial || updateMaterial) UpdateMaterial();
  if (!_localMaterial) return;
  _localMaterial->SetMatrix("_InverseRotation", glm::mat4_cast(Inverse(object().Rotation())));
  _localMaterial->SetVector("_ScalpWorldPosition", object().Position());
}

void HairRenderer::PrepareFor(const Camera& camera) {
  if (!_localMaterial) return;
  if (shadowCamera == &camera) {
    // Cloned afresh each time, so that it carries the current rotation and scalp position.
    _depthOnly = _localMaterial->Clone();
    _depthOnly->SetKeyword("DEPTH_ONLY");
    _depthOnly->SetFloat("_ThicknessRoot", kShadowWidening * _materialThickness);
    ShowGroups(kShadowGroups - 1, _depthOnly);
    LayRibbons(camera, *_depthOnly, kShadowGroups - 1);
    return;
  }
  const Vec3 away = camera.object().Position() - object().Position();
  // Comparing squares shifts the middle outward: with the default distances of 0.2 and 10, farness
  // is a half at about 7.07, not at 5.1.
  const float farness = InverseLerp(distanceForMaxDetail * distanceForMaxDetail,
                                    distanceForMinDetail * distanceForMinDetail, Dot(away, away));
  // At the near distance the level is `kLodCount - 1` and the width is the material's own; at the
  // far one the level is 1 and the width is `kLodCount - 1` times that. Only the group is rounded
  // down, so the width changes smoothly while strands come and go in steps.
  const float level = 1 + (kLodCount - 2) * (1 - farness);
  _localMaterial->SetFloat("_ThicknessRoot", (kLodCount - level) * _materialThickness);
  ShowGroups(static_cast<int>(level), _localMaterial);
  LayRibbons(camera, *_localMaterial, static_cast<int>(level));
}

void HairRenderer::LayRibbons(const Camera& camera, const Material& drawnWith, int lastGroup) {
  const HairSimulation& simulation = object().Require<HairSimulation>();
  const int seen = _strandsUpTo.at(std::clamp(lastGroup, 0, kLodCount - 1));
  // A camera that does not see the strands' layer, such as the one of the interface, lays nothing.
  if (!_ribbons || !simulation.strandBuffer || seen == 0 || !InMask(camera.cullingMask, object().layer))
    return;
  // Copies the material's properties over the kernel's, so it must precede the settings that
  // follow.
  static_cast<ShaderProperties&>(_layer) = drawnWith;
  _layer.SetBuffer("_Strands", simulation.strandBuffer);
  _layer.SetBuffer("_Ribbons", _ribbons);
  _layer.SetInt("_StrandCount", seen);
  _layer.SetInt("_AllStrands", static_cast<int>(simulation.strands.size()));
  _layer.SetInt("_RowsPerStrand", _rowsPerStrand);
  _layer.SetInt("_Steps", tesselation + 1);
  const float hiding = shadowCamera == &camera ? 0 : occluderRadius;
  _layer.SetVector("_Occluder", Vec4(object().Position(), hiding));
  // The shadow map sees every strand, but joins straight runs all the more at its coarser pixels.
  _drawCompacted = _order != nullptr;
  // Reset for each camera, or its first batch would take the list as drawn already.
  _drawnCompacted = false;
  _layer.SetKeyword("COMPACTED", _drawCompacted);
  if (_drawCompacted) {
    _layer.SetBuffer("_RowMasks", _rowMasks);
    _layer.SetVector("_HalfViewport", Vec4(camera.PixelRect().Size() * 0.5f, 0, 0));
    _layer.SetFloat("_StraightPixels", straightPixels);
  }
  BindFrameUniforms(camera);
  // Rounded up, so that 65 strands get two groups of 64 threads.
  _layer.Dispatch("LayRibbons", (seen + kThreadsPerGroup - 1) / kThreadsPerGroup);
  if (_drawCompacted) CompactRibbons(seen);
}

void HairRenderer::CompactRibbons(int seen) {
  const int strands = static_cast<int>(_order->Count());
  _layer.SetBuffer("_Order", _order);
  _layer.SetBuffer("_Starts", _starts);
  _layer.SetBuffer("_Command", _command);
  _layer.SetBuffer("_Indices", _compacted);
  _layer.SetInt("_StrandCount", seen);
  _layer.Dispatch("SumRibbons", 1);
  // The strands seen come first by index but may lie anywhere in `_order`, so this pass goes
  // through all of it.
  _layer.Dispatch("EmitRibbons", (strands + kThreadsPerGroup - 1) / kThreadsPerGroup);
  // Without the barrier, the draw could read indices or a command from before the kernels wrote
  // them.
  glMemoryBarrier(GL_ELEMENT_ARRAY_BARRIER_BIT | GL_COMMAND_BARRIER_BIT);
}

void HairRenderer::DrawRibbons(const Material& drawnWith, int first, int count) {
  std::vector<std::string> defines = drawnWith.Keywords();
  const Shader& shader = Shader::Get(drawnWith.shader, defines);
  shader.Use();
  shader.Apply(drawnWith);
  // The vertex array keeps the attribute layout, so that and the upload of the indices are needed
  // at the first draw only.
  const bool described = _vertexArray.Exists();
  glBindVertexArray(_vertexArray.Id());
  if (!described) {
    glBindBuffer(GL_ARRAY_BUFFER, _ribbons->Name());
    Gl::SetAttribute(0, 3, sizeof(RibbonVertex), offsetof(RibbonVertex, position));
    Gl::SetAttribute(1, 4, sizeof(RibbonVertex), offsetof(RibbonVertex, color));
    Gl::SetAttribute(2, 4, sizeof(RibbonVertex), offsetof(RibbonVertex, shine));
    Gl::Upload(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, std::as_bytes(std::span(_indices)));
    _indices = {};
  }
  // Counted as drawn in full: how many quads the head hides is known only on the GPU.
  LastFrameStats().triangles += count / 3;
  if (_drawCompacted) {
    // The first batch draws the strands of them all.
    if (!std::exchange(_drawnCompacted, true)) {
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _compacted->Name());
      glBindBuffer(GL_DRAW_INDIRECT_BUFFER, _command->Name());
      glDrawElementsIndirect(GL_TRIANGLES, GL_UNSIGNED_INT, nullptr);
      glBindBuffer(GL_DRAW_INDIRECT_BUFFER, 0);
    }
  } else {
    // The index buffer's binding belongs to the vertex array, which both branches share, so each
    // binds its own before drawing.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());
    // The offset is in bytes: a first index of 600 starts at byte 2400.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * sizeof(uint32_t)));
  }
  glBindVertexArray(0);
}

// Hands over the material along with the density, which also takes the batches back from the
// depth-only material after a shadow pass.
void HairRenderer::ShowGroups(int lastGroup, const MaterialRef& drawnWith) {
  for (int group = 0; group < kLodCount; ++group) {
    for (const Handle<MeshRenderer>& renderer : _filtersByLod[group]) {
      renderer->SetEnabled(group <= lastGroup);
      renderer->SetMaterial(drawnWith);
    }
  }
}

}  // namespace Hometide::Tressora
