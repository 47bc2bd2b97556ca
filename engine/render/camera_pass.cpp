/*
 * Draws one camera's view. `DrawCamera` gathers the renderers' calls as `DrawItem`s, passes them
 * to the shadow update, adds the sky and warm-ups, then clears the target and draws the visible
 * items in sorted order. The items hold raw pointers to materials, meshes and instances, which
 * must last until `DrawItems` returns. `SceneDrawForms` repeats the choices of `Describe` and
 * `DrawCamera` without drawing, so a change to how a form is chosen belongs in both places.
 */
#include "engine/render/camera_pass.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_item.h"
#include "engine/render/gl.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shadow_map.h"
#include "engine/scene/find.h"
#include "engine/scene/live.h"
#include "engine/scene/object.h"

namespace Hometide {
namespace {

// The toy look: the ambient light is as strong as the key. All three are linear.
constexpr Vec3 kKey{0.62f, 0.58f, 0.50f};
constexpr Vec3 kSky{0.59f, 0.63f, 0.72f};
constexpr Vec3 kGround{0.63f, 0.52f, 0.48f};
/// Where the key comes from, in camera space, in a scene without a light.
constexpr Vec3 kDefaultToKey{-0.42f, 0.46f, -0.78f};

// The last queue before the decals: the sky follows opaque things in lower queues, whose depth
// then hides it, and precedes everything transparent.
constexpr int kSkyboxQueue = RenderQueue::kDecal - 1;
// Leaves room for 65536 calls of one renderer before its ids reach the next serial's. Call 2 of
// serial 3 gets 3 * 65536 + 2 = 196610.
constexpr int kCallsPerRendererBits = 16;

struct WarmUp {
  Handle<Camera> camera;  ///< A new main camera means a new scene.
};

/// As `ToLinear` in the shaders.
Vec3 Linear(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

DrawItem Describe(DrawCall call, const Renderer& renderer, size_t index) {
  // A call with neither bounds nor a mesh ends up without a box, and `Gather` then counts it as
  // visible.
  if (!call.bounds && call.mesh) call.bounds = call.mesh->LocalBounds();
  const Material& material = *call.material;
  // The call is moved from here on, so the lines below read `item.call`. `material` stays valid
  // because it refers to what the pointer pointed to.
  DrawItem item{.call = std::move(call),
                .id = (renderer.Serial() << kCallsPerRendererBits) + index,
                .sortingOrder = renderer.sortingOrder};
  item.castsShadow = renderer.castShadows && material.blend == BlendMode::Opaque && !item.call.custom;
  item.receivesShadow = renderer.receiveShadows && material.shader != "unlit";
  if (item.call.bounds) item.box = CornersOf(*item.call.bounds, item.call.matrix);
  return item;
}

std::vector<DrawItem> Gather(const Camera& camera) {
  const Mat4 view = camera.ViewMatrix();
  const Frustum frustum(camera.ProjectionMatrix() * view);
  std::vector<DrawItem> items;
  DrawList list{camera, {}};
  for (Renderer* renderer : Live<Renderer>::All()) {
    if (!InMask(camera.cullingMask, renderer->object().layer)) continue;
    // The list is shared by all renderers, so the last one's calls must go before the next
    // collects. Indices, and with them the ids, start at 0 for each renderer.
    list.calls.clear();
    Guarded([&] { renderer->Collect(list); });
    for (size_t i = 0; i < list.calls.size(); ++i) {
      DrawCall& call = list.calls[i];
      if (!call.material) call.material = renderer->SharedMaterial().get();
      if (call.mesh && call.mesh->Data().indices.empty()) continue;
      DrawItem& item = items.emplace_back(Describe(std::move(call), *renderer, i));
      // Opposite corners average to the centre: (0, 0, 0) and (2, 4, 6) give (1, 2, 3). Without a
      // box the origin of the call's matrix stands in.
      const Vec3 middle =
          item.box ? (item.box->front() + item.box->back()) * 0.5f : Vec3(item.call.matrix[3]);
      item.depth = (view * Vec4(middle, 1)).z;
      // Items out of view are marked, not dropped, because the shadow update takes the whole list
      // and something off screen can still cast a shadow into view.
      item.visible = !item.box || frustum.MayTouch(*item.box);
    }
  }
  return items;
}

/// A draw of nothing for each renderer of the scene, hidden ones too. The driver then compiles their shaders
/// in a scene's first frame, behind the fade, and not when the confetti first flies.
void AddWarmUps(std::vector<DrawItem>& items) {
  // Instanced and plain warm-ups go through meshes of their own. A vertex array that has once fed instances
  // makes the software driver build other vertex code for its plain draws than for an ordinary mesh's,
  // and each such switch then costs a compile of 30 to 100 ms in both directions.
  static const MeshRef plain = Mesh::Create({.vertices = {{}}, .indices = {0, 0, 0}});
  static const MeshRef instanced = Mesh::Create({.vertices = {{}}, .indices = {0, 0, 0}});
  // Static because the draw call's span points to it until the camera has drawn.
  static const MeshInstance instance;
  for (const Handle<Renderer>& renderer : FindAll<Renderer>(true)) {
    const bool instances = renderer->DrawsInstances();
    // These items bypass the frustum test in `Gather`, so `visible` keeps its default of true and
    // they do reach the driver. Their three equal indices make a triangle without area, which
    // covers no pixels.
    items.push_back(Describe({.mesh = (instances ? instanced : plain).get(),
                              .material = renderer->SharedMaterial().get(),
                              .instances = {&instance, instances ? 1u : 0u}},
                             *renderer, 0));
  }
}

/// Opaque things go near to far, so that hidden pixels are never shaded.
std::vector<const DrawItem*> VisibleInOrder(const std::vector<DrawItem>& items) {
  // Points into `items`, which must not grow or move while this order is in use.
  std::vector<const DrawItem*> order;
  for (const DrawItem& item : items) {
    if (item.visible) order.push_back(&item);
  }
  // Queue and sorting order outrank depth. Depths 3 and 8 sort as 3, 8 when opaque, but as -8, -3
  // when transparent, so the farther one is blended first. From the decal queue up to the
  // transparent one depth counts as 0 and creation order decides. The id also settles ties, which
  // this unstable sort could otherwise order differently from frame to frame.
  std::ranges::sort(order, {}, [](const DrawItem* item) {
    const int queue = item->call.material->queue;
    const float direction = queue < RenderQueue::kDecal ? 1 : queue < RenderQueue::kTransparent ? 0 : -1;
    return std::tuple(queue, item->sortingOrder, item->depth * direction, item->id);
  });
  return order;
}

Material SkyboxMaterial(const Skybox& skybox, const Camera& camera) {
  Material material("skybox");
  material.SetColor("_Top", skybox.top);
  material.SetColor("_Horizon", skybox.horizon);
  material.SetColor("_Bottom", skybox.bottom);
  const Vec2 extent = camera.HalfExtentAt(1);
  // An orthographic extent is in units and grows with the view's size. Dividing by its height
  // leaves only the aspect, so zooming does not change the sky: at 9:16 and size 5, (2.8125, 5)
  // becomes about (0.14, 0.25).
  material.SetVector("_HalfExtent", camera.orthographic ? extent / extent.y * 0.25f : extent);
  material.cull = CullMode::Off;
  material.depthWrite = false;
  material.queue = kSkyboxQueue;
  return material;
}

// Leaves `worldToShadow` and `shadowFilter` at their defaults. The spare fourth components carry
// the orthographic flag as 1 or 0, the time and the shadow strength.
FrameUniforms UniformsFor(const Camera& camera, Quat lightRotation, const Light::Settings& light) {
  const Object& eye = camera.object();
  const RenderSettings& settings = RenderSettings::Current();
  const Vec3 ambient = Linear(settings.ambientTint) * settings.ambientIntensity;
  return {.viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
          .eye = Vec4(eye.Position(), camera.orthographic),
          .cameraRight = Vec4(eye.Right(), Time::Now()),
          .cameraUp = Vec4(eye.Up(), 0),
          .cameraForward = Vec4(eye.Forward(), 0),
          .toLight = Vec4(lightRotation * Vec3(0, 0, -1), light.shadowStrength),
          .keyColor = Vec4(kKey * Linear(light.color) * light.intensity, 0),
          .skyColor = Vec4(kSky * ambient, 0),
          .groundColor = Vec4(kGround * ambient, 0)};
}

/// The first light of the scene, or a plain one from the upper left of the camera.
std::pair<Light::Settings, Quat> SceneLight(const Camera& camera) {
  const auto& lights = Live<Light>::All();
  // The rotation turns forward to the way the light travels, so `UniformsFor`, which takes the
  // opposite of forward, gets back the direction of `kDefaultToKey`, turned with the camera.
  if (lights.empty()) return {Light::Settings(), camera.object().Rotation() * LookRotation(-kDefaultToKey)};
  return {lights.front()->settings, lights.front()->object().Rotation()};
}

void BeginTarget(const Camera& camera, unsigned framebuffer) {
  const Rect rect = camera.PixelRect();
  const glm::ivec4 pixels(glm::round(Vec4(rect.min, rect.Size())));
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(pixels.x, pixels.y, pixels.z, pixels.w);
  // The viewport does not limit a clear, but the scissor does. Without it a camera with part of
  // the screen would wipe the other cameras' parts. `DrawCamera` turns it off after drawing.
  if (camera.viewport != Camera::kWholeViewport) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(pixels.x, pixels.y, pixels.z, pixels.w);
  }
  if (camera.ClearsColor()) Gl::Clear(camera.background);
  if (camera.clear == Camera::Clear::Depth) Gl::Clear(std::nullopt);
}

}  // namespace

void BindFrameUniforms(const Camera& camera) {
  const auto [light, lightRotation] = SceneLight(camera);
  UniformsFor(camera, lightRotation, light).Bind();
}

std::vector<DrawForm> SceneDrawForms() {
  std::vector<DrawForm> forms;
  const RenderSettings& settings = RenderSettings::Current();
  const std::vector<Handle<Renderer>> renderers = FindAll<Renderer>(true);
  for (const Camera* camera : Live<Camera>::All()) {
    const Light::Settings light = SceneLight(*camera).first;
    // The same test as in `DrawCamera`, except for the result of the shadow update, which is known
    // only when drawing.
    const bool shadows = camera->shadows && light.shadows && settings.shadowDistance > 0;
    for (const Handle<Renderer>& renderer : renderers) {
      const MaterialRef& material = renderer->SharedMaterial();
      if (!material || !InMask(camera->cullingMask, renderer->object().layer)) continue;
      const bool instanced = renderer->DrawsInstances();
      // As `Describe` decides.
      const bool casts = renderer->castShadows && material->blend == BlendMode::Opaque;
      const bool receives = renderer->receiveShadows && material->shader != "unlit";
      if (shadows && casts) {
        forms.push_back(
            {.material = ShadowCasterMaterial(*material), .instanced = instanced, .depthOnly = true});
      }
      forms.push_back({.material = *material, .instanced = instanced, .shadowed = shadows && receives});
    }
    if (camera->clear == Camera::Clear::Skybox && settings.skybox) {
      forms.push_back({.material = SkyboxMaterial(*settings.skybox, *camera), .withoutMesh = true});
    }
  }
  return forms;
}

void DrawCamera(Camera& camera, unsigned framebuffer) {
  // Comes before anything reads the camera, so a listener can still move it or change its lens for
  // this frame.
  Camera::BeforeCull()(camera);
  LazyJob::RunAllPending();
  std::vector<DrawItem> items = Gather(camera);

  const auto [light, lightRotation] = SceneLight(camera);
  const RenderSettings& settings = RenderSettings::Current();
  FrameUniforms uniforms = UniformsFor(camera, lightRotation, light);
  // The update runs only if camera, light and settings all want shadows. It must come before the
  // sky and the warm-ups join `items`, to keep them out of the shadow map, and before `uniforms`
  // is bound, since it is handed them to change.
  const bool shadowed = camera.shadows && light.shadows && settings.shadowDistance > 0 &&
                        camera.Shadows().Update(camera, lightRotation, light, items, uniforms);

  // Declared out here because the sky's draw call points to it until `DrawItems` is done.
  std::optional<Material> sky;
  if (camera.clear == Camera::Clear::Skybox && settings.skybox) {
    sky = SkyboxMaterial(*settings.skybox, camera);
    items.push_back({.call = {.material = &*sky, .vertexCount = 3}});
  }
  if (Handle<Camera>& warmed = PerRun<WarmUp>().camera; warmed != &camera && Camera::Main() == &camera) {
    warmed = camera;
    AddWarmUps(items);
  }
  BeginTarget(camera, framebuffer);
  uniforms.Bind();
  DrawItems(VisibleInOrder(items), shadowed ? Pass::Shadowed : Pass::Unshadowed);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace Hometide
