/*
 * Shows models on scene objects, one `MeshRenderer` for each batch. Both `Place` overloads make an
 * object and pass it to `SetModel`, which reuses the renderers that a component on the object
 * remembers, adds those it lacks and destroys the spare ones.
 */
#include "art/place.h"

#include "art/modelling/batches.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::Art {
namespace {

/// Remembers which renderers a model brought, so that the next model can replace them.
class ModelRenderers : public Component {
public:
  std::vector<Handle<MeshRenderer>> renderers;
};

}  // namespace

Object& Place(Object& parent, std::string name, const Model& model, Vec3 position, Vec3 euler, float scale) {
  return SetModel(parent.AddChild(std::move(name), position, euler).SetLocalScale(scale), model);
}

Object& Place(std::string name, const Model& model, Vec3 position, Vec3 euler, float scale) {
  return SetModel(NewObject(std::move(name), position, euler).SetLocalScale(scale), model);
}

Object& SetModel(Object& object, const Model& model) {
  const std::vector<Batch> batches = ToBatches(model);
  std::vector<Handle<MeshRenderer>>& renderers = object.GetOrAdd<ModelRenderers>().renderers;
  // Handles whose renderer is gone must go first, or the loop below would write through them.
  std::erase_if(renderers, [](const Handle<MeshRenderer>& renderer) { return !renderer; });
  while (renderers.size() < batches.size()) renderers.push_back(&object.Add<MeshRenderer>());
  for (size_t i = 0; i < batches.size(); ++i) {
    renderers[i]->mesh = batches[i].mesh;
    renderers[i]->SetMaterial(batches[i].material);
    renderers[i]->castShadows = batches[i].castsShadows;
  }
  // Going from five batches to three switches off and destroys the last two.
  for (size_t i = batches.size(); i < renderers.size(); ++i) {
    renderers[i]->SetEnabled(false);
    renderers[i]->DestroyComponent();
  }
  renderers.resize(batches.size());
  return object;
}

void Tint(Object& object, Color tint) {
  for (const Handle<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>(true)) {
    // Replaces an earlier tint instead of adding to it, but keeps each renderer's own alpha, and
    // so any fade.
    renderer->SetColor(tint.WithAlpha(renderer->GetColor().a));
  }
}

}  // namespace Hometide::Art
