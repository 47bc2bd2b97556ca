/*
 * Computes where a rectangle lies from its anchors, pivot and size, and converts between its
 * plane, its canvas and the screen. Sizes and matrices are worked out on each call by climbing to
 * the root, so there is no cache to refresh after a change. Screen conversions go through one
 * homogeneous 3 x 3 matrix, which also covers rotated canvases and perspective.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/core/screen.h"

namespace Hometide {

RectTransform& RectTransform::SetAnchoredPosition(Vec2 position) {
  object().SetLocalPosition({position, 0});
  return *this;
}

RectTransform& RectTransform::AnchorAt(Vec2 anchor) {
  anchorMin = anchorMax = anchor;
  return *this;
}

RectTransform& RectTransform::Stretch(Insets margins) {
  anchorMin = Anchor::kBottomLeft;
  anchorMax = Anchor::kTopRight;
  sizeDelta = -margins.Total();
  // The offset uses the current pivot, so a later change of pivot needs another call. With margins
  // of 10 and 30 in a parent 100 wide and a pivot of 0.5, the pivot sits at 50 + 10 - 20 = 40 and
  // the rectangle spans 10 to 70.
  return SetAnchoredPosition(margins.Low() - margins.Total() * pivot);
}

RectTransform* RectTransform::ParentRect() const {
  return object().Parent() ? object().Parent()->GetInParents<RectTransform>() : nullptr;
}

Vec2 RectTransform::Size() const {
  if (const RectTransform* parent = ParentRect()) {
    // Anchors at 0 and 0.5 in a parent of 200, with a sizeDelta of -20, give 80. An axis whose
    // anchors agree gets its sizeDelta alone.
    return anchorMin == anchorMax ? sizeDelta : (anchorMax - anchorMin) * parent->Size() + sizeDelta;
  }
  const Canvas* canvas = object().Get<Canvas>();
  return canvas && canvas->mode != Canvas::Mode::World ? Vec2(Screen::Size()) / Canvas::PixelsPerUnit()
                                                       : sizeDelta;
}

Rect RectTransform::LocalRect() const {
  const Vec2 size = Size();
  return {-pivot * size, (1.0f - pivot) * size};
}

// Measured from the parent's pivot. It needs a parent, so callers rule out the root first.
Vec2 RectTransform::AnchorInParent() const {
  const Rect parent = ParentRect()->LocalRect();
  return parent.min + glm::mix(anchorMin, anchorMax, pivot) * parent.Size();
}

Mat4 RectTransform::ToCanvas(bool squeezed) const {
  const RectTransform* parent = ParentRect();
  if (!parent) return Mat4(1);
  const auto poseOf = [](const Object& at) {
    return Trs(at.LocalPosition(), at.LocalRotation(), at.LocalScale());
  };
  // The squeeze is applied innermost, so it scales about the pivot. Children inherit it through
  // the recursion.
  Mat4 pose = poseOf(object()) * Trs(kZero, kNoRotation, Vec3(squeezed ? squeeze : 1));
  // Plain objects in between, such as a pivot for a clip, move it too.
  for (const Object* above = object().Parent(); above != &parent->object(); above = above->Parent()) {
    pose = poseOf(*above) * pose;
  }
  return parent->ToCanvas(squeezed) * Trs({AnchorInParent(), 0}) * pose;
}

glm::mat3 RectTransform::PlaneToScreen() const {
  const Canvas* canvas = Canvas::RootOf(object());
  if (!canvas) throw std::logic_error("\"" + object().name + "\" is not on a canvas.");
  const Mat4 toClip = canvas->CanvasToClip() * LocalToCanvas();
  const Vec2 half = Vec2(Screen::Size()) / 2.0f;
  // Moves clip space from -w..w to 0..size before the division by w: x = 0.5 and w = 1 on a screen
  // 1000 wide give 750. Being linear, it can be applied to each column.
  const auto column = [&](Vec4 clip) { return Vec3((Vec2(clip) + clip.w) * half, clip.w); };
  return {column(toClip[0]), column(toClip[1]), column(toClip[3])};
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  const Vec3 screen = PlaneToScreen() * Vec3(local, 1);
  return Vec2(screen) / screen.z;
}

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  const glm::mat3 toScreen = PlaneToScreen();
  // A plane seen edge-on, or scaled to nothing, has no inverse.
  if (glm::determinant(toScreen) == 0) return Vec2(kInfinity);
  const Vec3 local = glm::inverse(toScreen) * Vec3(screen, 1);
  // Here z is 1 / w, so it is positive only for points in front of the camera.
  return local.z > 0 ? Vec2(local) / local.z : Vec2(kInfinity);
}

Rect RectTransform::ScreenRect() const {
  const auto [low, high] = LocalRect();
  Bounds box;
  // All four corners count, since rotation or perspective can make any of them the outermost.
  for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)})
    box.Include(Vec3(LocalToScreen(corner), 0));
  return {box.min, box.max};
}

void RectTransform::SetScreenPosition(Vec2 screen) {
  if (ParentRect()) SetAnchoredPosition(ParentRect()->ScreenToLocal(screen) - AnchorInParent());
}

}  // namespace Hometide
