/*
 * Unrelated components that each do one small job: a stepping spinner, a four-colour rectangle, a
 * random animation start, a folder that lets go of its children, and scrolling textures.
 */
#include "template/helpers/small_components.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"

namespace Hometide {

void LoadingBar::OnFrame() {
  constexpr int kSteps = 12;
  // A step lasts at least a twelfth of the frame, which limits the loop below to about one turn a
  // frame. If both values are 0, the loop would never end, hence the return.
  const float delay = std::max(animationDelay, Time::RealDelta() / kSteps);
  if (delay <= 0) return;
  for (_waited += Time::RealDelta(); _waited >= delay; _waited -= delay)
    _index = (_index + (clockwise ? kSteps - 1 : 1)) % kSteps;
  Object* turning = jigglyMovement ? &object() : object().Find("Overlay");
  // Steps of 30 degrees; clockwise adds 11 modulo 12, one step back without going negative.
  if (turning) turning->SetLocalEuler({0, 0, _index * 360 / kSteps});
}

void GradientGraphic::Paint(Painter& painter) {
  const auto [low, high] = Rectangle().LocalRect();
  const Painter::Corner corners[] = {{{low.x, high.y}, {}, topLeftColor},
                                     {high, {}, topRightColor},
                                     {{high.x, low.y}, {}, bottomRightColor},
                                     {low, {}, bottomLeftColor}};
  painter.Polygon(corners);
}

void AnimatorStartTimeRandomizer::OnFirstFrame() {
  auto& animator = object().Require<Animator>();
  animator.SetNormalizedTime(Random::Value());
  animator.speed = Random::Range(speedMin, speedMax);
}

void HierarchyFolderObject::OnCreate() {
  if (ExecutionTime == Execution::ViaScript) return;
  Flatten();
  DestroyComponent();
}

void HierarchyFolderObject::Flatten() {
  Object* group = nullptr;
  for (int moved = 0; object().ChildCount() > 0; ++moved) {
    Object& child = *object().Children().back();
    // Must be read before the child leaves, while the folder's own state still counts.
    if (ChildrenActiveState == ActiveState::InheritFromActiveInHierarchy)
      child.SetActive(child.IsActiveInHierarchy());
    if (ChildrenActiveState >= ActiveState::True) child.SetActive(ChildrenActiveState == ActiveState::True);
    // Seven children with a GroupSize of 3 make groups of 3, 3 and 1. Below 2 there is no group,
    // and the children get no parent.
    if (GroupSize >= 2 && moved % GroupSize == 0) group = &NewObject("Group");
    child.SetParent(group);
  }
}

void MaterialTextureOffsetAnimator::OnFrame() {
  if (properties.empty()) return DestroyComponent();
  Material& material = object().Require<Renderer>().OwnMaterial();
  for (auto& [property, scrollSpeed, offset] : properties) {
    offset += scrollSpeed * Time::Delta();
    // Keeps the first two components and replaces the last two with the running offset.
    material.SetVector(property + "_ST", Vec4(Vec2(material.GetVector(property + "_ST")), offset));
  }
}

}  // namespace Hometide
