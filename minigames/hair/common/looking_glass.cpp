/*
 * Renders a flat mirror with a second camera that draws into the texture on the glass. Each late
 * frame places that camera at the mirror image of the main one, fits its view to the glass and
 * then projects the glass's corners through it for their texture coordinates. Before each camera
 * culls, LightFor lends the scene's first light to the reflection or takes it back.
 */
#include "minigames/hair/common/looking_glass.h"

#include "engine/render/light.h"
#include "engine/scene/live.h"
#include "engine/scene/object.h"

namespace Hometide::Hair {
namespace {

constexpr Color kGlassTint = Hex(0xF4FCFF);

MeshData Fan(const Art::Outline& outline) {
  MeshData fan{.vertices = {{}}};
  const auto count = static_cast<uint32_t>(outline.size());
  for (uint32_t i = 0; i < count; ++i) {
    fan.vertices.push_back({.position = Vec3(outline[i], 0)});
    // Vertex 0 is the centre, so outline point i is vertex i + 1. The remainder closes the fan:
    // with four points the last triangle is 0, 4, 1.
    fan.AddTriangle(0, i + 1, (i + 1) % count + 1);
  }
  return fan;
}

}  // namespace

Quat KeyLightRotation() { return LookRotation({0.42f, -0.46f, 0.78f}); }

void LookingGlass::OnCreate() {
  _camera = object().AddChild("Reflection Camera").Add<Camera>();
  _camera->target = RenderTexture::Create(_resolution, _resolution);
  // The camera stands behind the glass, so the glass and a frame on its layer would block its
  // view.
  _camera->cullingMask = ~(LayerMask{1} << object().layer);
  _camera->shadows = false;

  _glass = Mesh::Create(Fan(_outline));
  const MaterialRef material = Material::Unlit(kGlassTint, _camera->target, BlendMode::Opaque);
  material->cull = CullMode::Off;
  object().Add<MeshRenderer>(_glass, material).castShadows = false;
  Camera::BeforeCull().Add(this, &LookingGlass::LightFor);
}

// The reflection is what an eye at the mirror image of the real one sees through the glass.
void LookingGlass::OnLateFrame() {
  const Vec3 center = object().Position();
  const Vec3 eye = Camera::Main()->object().Position();
  const Vec3 mirroredEye = eye - 2.0f * Project(eye - center, object().Forward());
  const float distance = Distance(mirroredEye, center);
  const float radius = Length(_glass->LocalBounds().Extents() * object().WorldScale());
  _camera->object().SetPosition(mirroredEye).LookAt(center);
  _camera->nearClip = std::max(distance - radius, 0.05f);
  // Just wide enough for the glass: a radius of 0.5 seen from 1 away gives about 53 degrees.
  _camera->fieldOfView = 2 * std::atan2(std::max(radius, 0.01f), distance) * kRadToDeg;
  for (Vertex& vertex : _glass->Edit().vertices) {
    // Must follow the camera's move and new field of view, or the picture would slide on the
    // glass.
    vertex.uv = _camera->WorldToViewportPoint(object().TransformPoint(vertex.position));
  }
}

// A mirror shows the side that the key light leaves dull, so the reflection is lit from its own camera.
void LookingGlass::LightFor(const Camera& camera) {
  if (Live<Light>::All().empty()) return;
  Object& light = Live<Light>::All().front()->object();
  if (_camera == &camera) {
    _sceneLight = light.LocalRotation();
    light.SetRotation(camera.object().Rotation() * KeyLightRotation());
  } else if (_sceneLight && !camera.target) {
    // The exchange empties the saved rotation, so it is put back once, for the next camera that
    // draws to no texture.
    light.SetLocalRotation(*std::exchange(_sceneLight, std::nullopt));
  }
}

}  // namespace Hometide::Hair
