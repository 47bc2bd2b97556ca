/*
 * Fits a box along the light's axes around the casters that matter to one camera, and draws their
 * depth into it. `Update` finds the area that receives shadows, picks the casters that can reach
 * it, lets `Fit` keep or replace the box, writes the uniforms and hands over to `DrawCasters`.
 * That sorts casters into still and moving by comparing fingerprints between frames. The still
 * layer is redrawn only when its set of casters changes or `Fit` has dropped its fingerprint;
 * moving casters are drawn over a copy of it.
 */
#include "engine/render/shadow_map.h"

#include <algorithm>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/render/render_settings.h"
#include "engine/render/shader.h"
#include "engine/scene/object.h"

namespace Hometide {

namespace {

// Blur radius as a share of the view's smaller side at the focus distance: a view 10 units across
// gives 0.11 units at softness 1.
constexpr float kBlurPerViewWidth = 0.011f;
constexpr float kMinBlurTexels = 1.3f;  // Less shows the texels as steps.
constexpr float kMaxBlurTexels = 3.2f;  // More shows the taps as bands.
constexpr float kTaps = 20;     // Told to the shader, which would unroll a constant and never stop early.
constexpr float kSlack = 1.2f;  // Room to move in before the map must follow.
constexpr int kFramesToSettle = 45;

Bounds InLightSpace(std::span<const Vec3> points, const glm::mat3& toLight) {
  Bounds bounds;
  for (const Vec3 point : points) bounds.Include(toLight * point);
  return bounds;
}

// Hashes raw bytes, so `T` must have no padding or other bytes that differ between equal values.
// Multiplying the old hash first makes the order of the values count.
template <class T>
void HashInto(size_t& hash, std::span<T> values) {
  const std::string_view bytes(reinterpret_cast<const char*>(values.data()), values.size_bytes());
  hash = hash * 1099511628211u + std::hash<std::string_view>()(bytes);
}

// Covers mesh edits, movement and instances, but not motion made in the vertex shader; `IsStill`
// asks the material about that.
size_t Fingerprint(const DrawCall& call) {
  size_t hash = call.mesh ? call.mesh->Revision() : 0;
  HashInto(hash, std::span(&call.matrix, 1));
  HashInto(hash, call.instances);
  return hash;
}

bool Encloses(const DrawItem& item, Vec3 point) {
  const Vec3 local(glm::inverse(item.call.matrix) * Vec4(point, 1));
  return item.call.bounds->Contains(local);
}

/// Everything that the camera sees shadows on.
Bounds ReceivingArea(const Camera& camera, std::span<const DrawItem> items, const glm::mat3& toLight) {
  const Vec3 eye = camera.object().Position();
  const Vec3 forward = camera.object().Forward();
  Frustum frustum(camera.ProjectionMatrix() * camera.ViewMatrix());
  // The plane's value at a point is `shadowDistance` less the depth along `forward`: with a
  // distance of 50, a point 30 ahead gives 20 and one 60 ahead gives -10.
  frustum.Cut(Vec4(-forward, glm::dot(forward, eye) + RenderSettings::Current().shadowDistance));
  Bounds area;
  for (const DrawItem& item : items) {
    if (!item.visible || !item.receivesShadow || !item.box) continue;
    area.Include(InLightSpace(frustum.Clip(*item.box), toLight));
    if (Encloses(item, eye)) area.Include(toLight * eye);
  }
  return area;
}

/// How far away the action is: the distance of one of the nearer visible casters.
float FocusDistance(const Camera& camera, std::span<const DrawItem* const> casters) {
  std::vector<float> depths;
  for (const DrawItem* caster : casters) {
    if (caster->visible) depths.push_back(caster->depth);
  }
  if (depths.empty()) depths.push_back(casters.front()->depth);
  // With 12 visible casters this is index 2, the third nearest, so one or two very close objects
  // do not set the blur alone.
  const auto nearer = depths.begin() + std::ssize(depths) / 6;
  std::ranges::nth_element(depths, nearer);
  return std::max(*nearer, camera.nearClip);
}

}  // namespace

bool ShadowMap::Update(const Camera& camera, Quat lightRotation, const Light::Settings& settings,
                       std::span<const DrawItem> items, FrameUniforms& uniforms) {
  const glm::mat3 toLight = glm::mat3_cast(glm::conjugate(lightRotation));
  Bounds relevant = settings.shadowBounds ? settings.shadowBounds->Transformed(Mat4(toLight))
                                          : ReceivingArea(camera, items, toLight);
  // However near the light a caster is, its shadow arrives.
  relevant.min.z = -kInfinity;

  std::vector<const DrawItem*> casters;
  Bounds casting;
  for (const DrawItem& item : items) {
    if (!item.castsShadow || !item.box) continue;
    const Bounds own = InLightSpace(*item.box, toLight);
    if (!own.Intersects(relevant)) continue;
    casters.push_back(&item);
    casting.Include(own);
  }
  // Leaves `uniforms` untouched and does not advance `_frame`, so the settling time counts only
  // updates that draw.
  if (casters.empty()) return false;
  // The infinite near side of `relevant` drops out here, since the larger minimum is that of
  // `casting`.
  const Bounds needed{glm::max(casting.min, relevant.min), glm::min(casting.max, relevant.max)};

  const Vec2 view = camera.HalfExtentAt(FocusDistance(camera, casters)) * 2.0f;
  Fit(needed, lightRotation, std::min(view.x, view.y) * kBlurPerViewWidth * settings.shadowSoftness);

  const Vec3 size = _area.Size();
  // Read from the right: turn to the light's axes, move the box's corner to zero, divide by its
  // size. In a box from -5 to 5, a point at 0 lands on 0.5.
  uniforms.worldToShadow =
      glm::scale(Mat4(1), 1.0f / size) * glm::translate(Mat4(1), -_area.min) * Mat4(toLight);
  // At least 1.3 texels of the longer side: for 20 units, 20 / 1024 * 1.3 is about 0.025 units.
  const float radius = std::max(_blur, std::max(size.x, size.y) / kSize * kMinBlurTexels);
  uniforms.shadowFilter = Vec4(radius / Vec2(size), radius, kTaps);

  // Copied after the shadow members are filled in. The caller's `uniforms` keep the camera's
  // `viewProjection`, while the copy stretches 0..1 to the -1..1 of clip space.
  FrameUniforms fromLight = uniforms;
  fromLight.viewProjection =
      glm::translate(Mat4(1), Vec3(-1)) * glm::scale(Mat4(1), Vec3(2)) * uniforms.worldToShadow;
  fromLight.Bind();
  DrawCasters(casters);
  return true;
}

void ShadowMap::Fit(const Bounds& needed, Quat lightRotation, float blur) {
  // The smallest box in which the blur spans no more than `kMaxBlurTexels`: a blur of 0.1 needs
  // 0.1 / 3.2 * 1024 = 32 units.
  const float finest = blur / kMaxBlurTexels * kSize;
  // The floor of 0.01 keeps flat casters from giving a zero size, by which `Update` would divide.
  const Vec3 size = glm::max(needed.Size() * kSlack, Vec3(std::max(finest, 0.01f)));
  const bool covers = _area.Contains(needed.min) && _area.Contains(needed.max);
  // If 10 units would do, a box is kept until it is wider than 15. This gap and the one for the
  // blur stop small changes from refitting the map.
  const bool wasteful = glm::any(glm::greaterThan(Vec2(_area.Size()), Vec2(size) * 1.5f));
  const bool sameBlur = blur < _blur * 1.4f && _blur < blur * 1.4f;
  if (lightRotation == _rotation && covers && !wasteful && sameBlur) return;

  _rotation = lightRotation;
  _area = Bounds::Around(needed.Center(), size);
  _blur = blur;
  // The still layer holds depths measured in the old box, so it must be drawn anew.
  _stillFingerprint.reset();
}

bool ShadowMap::IsStill(const DrawItem& item) {
  const size_t fingerprint = Fingerprint(item.call);
  // What appears later than the scene itself is usually about to move.
  Caster& caster =
      _casters.try_emplace(item.id, Caster{fingerprint, _frame, _frame, _frame == 1}).first->second;
  if (fingerprint != caster.fingerprint || item.call.material->movesVertices) {
    caster = {.fingerprint = fingerprint, .lastChanged = _frame, .still = false};
  }
  caster.lastSeen = _frame;
  // Casters settle in batches, because each change of the still layer draws all of it.
  if (_frame % kFramesToSettle == 0 && _frame - caster.lastChanged >= kFramesToSettle) caster.still = true;
  return caster.still;
}

void ShadowMap::DrawCasters(std::span<const DrawItem* const> casters) {
  // Must come before `IsStill`, which takes frame 1 for the scene's first.
  ++_frame;
  std::vector<const DrawItem*> still;
  std::vector<const DrawItem*> moving;
  size_t stillFingerprint = 0;
  for (const DrawItem* item : casters) {
    const bool isStill = IsStill(*item);
    (isStill ? still : moving).push_back(item);
    // Ids are enough: a caster that changes is no longer still, and so leaves the set.
    if (isStill) HashInto(stillFingerprint, std::span(&item->id, 1));
  }
  // A caster that drops out for a frame is forgotten, and counts as new and moving when it
  // returns.
  std::erase_if(_casters, [&](const auto& entry) { return entry.second.lastSeen != _frame; });

  const auto drawInsideRim = [](std::span<const DrawItem* const> items) {
    // Look-ups beyond the map read its rim, which so stays lit.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kSize - 2, kSize - 2);
    DrawItems(items, Pass::ShadowMap);
    // Left on, the scissor would also keep later clears and copies off the rim.
    glDisable(GL_SCISSOR_TEST);
  };
  // An empty optional differs from every hash, even the 0 of no still casters.
  if (_stillFingerprint != stillFingerprint) {
    _still.Clear({});
    drawInsideRim(still);
    _stillFingerprint = stillFingerprint;
  }
  if (!moving.empty()) {
    Gl::Copy(_still.Framebuffer(), _all.Framebuffer(), kSize, kSize, GL_DEPTH_BUFFER_BIT);
    _all.Activate();
    drawInsideRim(moving);
  }
  (moving.empty() ? _still : _all).Bind(Shader::kShadowUnit);
  // A GPU filters each tap for nothing; a software renderer would pay four times over.
  if (Gpu().software) {
    // Acts on the texture just bound, so it must follow `Bind`.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
}

}  // namespace Hometide
