/*
 * Passes a shared mesh to the draw list with the object's matrix, once or as many instances, and
 * adds nothing while the mesh is null.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace Hometide {

MeshRenderer::MeshRenderer(MeshRef mesh, MaterialRef material)
    : Renderer(std::move(material)), mesh(std::move(mesh)) {}

Bounds MeshRenderer::WorldBounds() const {
  return mesh ? mesh->LocalBounds().Transformed(object().LocalToWorld()) : Bounds();
}

void MeshRenderer::Collect(DrawList& list) {
  if (mesh) list.Add({.mesh = mesh.get(), .matrix = object().LocalToWorld()});
}

void InstancedMeshRenderer::Collect(DrawList& list) {
  // The instances stay relative to the object, so its matrix goes along with them.
  if (mesh) list.AddInstances(*mesh, object().LocalToWorld(), instances);
}

}  // namespace Hometide
