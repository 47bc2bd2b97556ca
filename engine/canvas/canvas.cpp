/*
 * Lists what a canvas shows in painting order, and finds the graphic under a point from that same
 * list. `Gather` carries alpha, touch blocking and the nearest mask down the object tree, and
 * `Roots` orders the outermost canvases. `GraphicAt` goes through both backwards, so what is
 * painted last is touched first. `Roots` reads the `Live` list, which enabling and disabling a
 * canvas keep up to date.
 */
#include "engine/canvas/canvas.h"

#include <ranges>

#include "engine/canvas/canvas_drawing.h"
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/live.h"

namespace Hometide {
namespace {

struct Inherited {
  float alpha = 1;
  bool blocksRaycasts = true;
  const Mask* mask = nullptr;
};

// `state` is passed by value, so what an object changes reaches its descendants but not its
// siblings. Alphas multiply: a group at 0.5 inside another at 0.5 leaves 0.25.
void Gather(const Object& object, Inherited state, std::vector<Canvas::Shown>& shown) {
  if (!object.IsActive()) return;
  if (const auto* canvas = object.Get<Canvas>(); canvas && !canvas->IsEnabled()) return;
  if (const auto* group = object.Get<CanvasGroup>()) {
    state.alpha *= Clamp01(group->alpha);
    state.blocksRaycasts &= group->blocksRaycasts;
  }
  if (const auto* rect = object.Get<RectTransform>()) state.alpha *= rect->opacity;
  if (const auto* mask = object.Get<Mask>(); mask && mask->IsRunning()) state.mask = mask;
  object.Send<Graphic>(
      [&](Graphic& graphic) { shown.push_back({graphic, state.alpha, state.blocksRaycasts, state.mask}); });
  for (const Object* child : object.Children()) Gather(*child, state, shown);
}

}  // namespace

float Canvas::PixelsPerUnit() {
  // The smaller ratio wins, so the whole reference size fits. A screen of 1080 by 2400 gives 1 and
  // 1.25, hence 1 pixel per unit and 480 units of extra height.
  const Vec2 fit = Vec2(Screen::Size()) / kReferenceSize;
  return std::min(fit.x, fit.y);
}

Canvas* Canvas::RootOf(const Object& object) {
  // Asks the parents first, so the highest canvas wins over any nested one. The result is null if
  // there is none.
  Canvas* outer = object.Parent() ? RootOf(*object.Parent()) : nullptr;
  return outer ? outer : object.Get<Canvas>();
}

std::vector<Canvas*> Canvas::Roots() {
  std::vector<Canvas*> roots = Live<Canvas>::All();
  std::erase_if(roots, [](const Canvas* canvas) { return RootOf(canvas->object()) != canvas; });
  std::ranges::stable_sort(roots, {}, [](const Canvas* canvas) {
    // False sorts before true, so screen canvases come after all others whatever their
    // `sortOrder`. The sort is stable, so ties keep the order of the live list.
    return std::pair(canvas->mode == Mode::Screen, canvas->sortOrder);
  });
  return roots;
}

Graphic* Canvas::GraphicAt(Vec2 point) {
  const std::vector<Canvas*> roots = Roots();
  for (const Canvas* canvas : std::views::reverse(roots)) {
    const std::vector<Shown> graphics = canvas->ShownGraphics();
    for (const Shown& shown : std::views::reverse(graphics)) {
      if (!shown.graphic.raycastTarget || !shown.blocksRaycasts) continue;
      if (!shown.graphic.Rectangle().ContainsScreenPoint(point)) continue;
      if (!shown.mask || shown.mask->Shows(point)) return &shown.graphic;
    }
  }
  return nullptr;
}

Mat4 Canvas::CanvasToClip() const {
  const Handle<Camera> camera = mode == Mode::Screen ? nullptr : Camera::Main();
  if (mode == Mode::World) {
    // Without a main camera, the zero matrix collapses every corner to one point and nothing
    // shows.
    return camera ? camera->ProjectionMatrix() * camera->ViewMatrix() * object().LocalToWorld() : Mat4(0);
  }
  const Vec4 plane = camera ? camera->ProjectionMatrix() * Vec4(0, 0, planeDistance, 1) : Vec4(0, 0, 0, 1);
  // Clip space is 2 wide: on a screen 1080 pixels wide, at 1 pixel per unit, x = 540 lands on 1,
  // the right edge. The depth is the same for the whole canvas.
  return Trs({0, 0, plane.z / plane.w}, kNoRotation, {2 * PixelsPerUnit() / Vec2(Screen::Size()), 0});
}

std::vector<Canvas::Shown> Canvas::ShownGraphics() const {
  std::vector<Shown> shown;
  Gather(object(), {}, shown);
  return shown;
}

void Canvas::OnCreate() {
  if (!object().Get<RectTransform>()) {
    auto& rect = object().Add<RectTransform>();
    if (rect.ParentRect()) rect.Stretch();
  }
  StartDrawing(*this);
}

void Canvas::OnEnable() { Live<Canvas>::Add(*this); }

void Canvas::OnDisable() { Live<Canvas>::Remove(*this); }

}  // namespace Hometide
