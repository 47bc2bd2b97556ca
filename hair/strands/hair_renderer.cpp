#include "hair/strands/hair_renderer.h"

#include "engine/scene/object.h"
#include "hair/strands/hair_simulation.h"

namespace Hometide::Tressora {
namespace {

constexpr int kShadowGroups = 4;
constexpr float kShadowWidening = 3;

}  // namespace

void HairRenderer::ChangeMaterial(MaterialRef newMaterial) {
  material = std::move(newMaterial);
  _localMaterial = nullptr;
}

void HairRenderer::UpdateMaterial() {
  const ComputeBufferRef& shading = object().Require<HairSimulation>().segmentForShadingBuffer;
  _localMaterial = material && shading ? material->Clone() : nullptr;
  if (!_localMaterial) return;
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
  Camera::BeforeCull().Add(this, [this](const Camera& camera) { PrepareFor(camera); });
}

void HairRenderer::OnDisable() { Camera::BeforeCull().Remove(this); }

void HairRenderer::OnFirstFrame() {
  const auto strands = std::make_shared<std::vector<Strand>>(object().Require<HairSimulation>().strands);
  if (strands->empty()) {
    LogWarning("The simulation does not contain any strand to render.");
    return;
  }
  for (const StrandBatch& batch : BatchStrands(*strands, tesselation)) {
    const MeshRef mesh = Mesh::CreateLazy(
        [strands, batch, steps = tesselation] { return BuildRibbons(*strands, batch, steps); });
    mesh->SetBounds(Bounds::Around(kZero, kOne));
    auto& renderer = object().AddChild("Hair mesh").Add<MeshRenderer>(mesh);
    renderer.castShadows = renderer.receiveShadows = false;
    renderer.SetEnabled(false);
    _filtersByLod.at(batch.group).emplace_back(renderer);
  }
}

void HairRenderer::OnLateFrame() {
  if (!_localMaterial || updateMaterial) UpdateMaterial();
  if (!_localMaterial) return;
  _localMaterial->SetMatrix("_InverseRotation", glm::mat4_cast(Inverse(object().Rotation())));
  _localMaterial->SetVector("_ScalpWorldPosition", object().Position());
}

void HairRenderer::PrepareFor(const Camera& camera) {
  if (!_localMaterial) return;
  if (shadowCamera == &camera) {
    const MaterialRef depthOnly = _localMaterial->Clone();
    depthOnly->SetKeyword("DEPTH_ONLY");
    depthOnly->SetFloat("_ThicknessRoot", kShadowWidening * _materialThickness);
    ShowGroups(kShadowGroups - 1, depthOnly);
    return;
  }
  const Vec3 away = camera.object().Position() - object().Position();
  const float farness = InverseLerp(distanceForMaxDetail * distanceForMaxDetail,
                                    distanceForMinDetail * distanceForMinDetail, Dot(away, away));
  const float level = 1 + (kLodCount - 2) * (1 - farness);
  _localMaterial->SetFloat("_ThicknessRoot", (kLodCount - level) * _materialThickness);
  ShowGroups(static_cast<int>(level), _localMaterial);
}

void HairRenderer::ShowGroups(int lastGroup, const MaterialRef& drawnWith) {
  for (int group = 0; group < kLodCount; ++group) {
    for (const Handle<MeshRenderer>& renderer : _filtersByLod[group]) {
      renderer->SetEnabled(group <= lastGroup);
      renderer->SetMaterial(drawnWith);
    }
  }
}

}  // namespace Hometide::Tressora
