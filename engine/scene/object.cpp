/*
 * Keeps the object tree consistent: parent links, child lists, the root list and the active state
 * derived from them. Changes to activity or parent first settle the whole subtree, then refresh
 * the affected components, whose callbacks may run game code. Creation and destruction go through
 * the world, which also holds the top-level objects.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/scene/world.h"

namespace Hometide {
namespace {

Routine DestroyLater(Object* object, float delay) {
  co_await Wait(delay);
  object->Destroy();
}

}  // namespace

Object& Object::SetTag(std::string_view newTag) {
  tag = newTag;
  return *this;
}

Object& Object::SetLayer(std::string_view layerName) {
  layer = Layer(layerName);
  return *this;
}

Object& Object::SetLayerRecursively(int newLayer) {
  layer = newLayer;
  for (Object* child : _children) child->SetLayerRecursively(newLayer);
  return *this;
}

Object& Object::SetActive(bool active) {
  _active = active;
  RefreshActivity();
  return *this;
}

void Object::Destroy(float delay) {
  if (delay > 0) {
    RunRoutine(this, DestroyLater(this, delay));
  } else {
    PerRun<World>().Doom(*this);
  }
}

Object& Object::KeepAcrossScenes(bool keep) {
  _kept = keep;
  return *this;
}

Object& Object::AddChild(std::string childName, Vec3 localPosition, Vec3 localEuler) {
  Object& child = PerRun<World>().Create(std::move(childName), this);
  return child.SetLocalPosition(localPosition).SetLocalEuler(localEuler);
}

Object& Object::Root() { return _parent ? _parent->Root() : *this; }

Object& Object::SetParent(Object* parent, bool keepWorldPose) {
  if (parent == _parent) return *this;
  // IsWithin is also true for the object itself, so this rejects both a self-parent and a cycle.
  if (parent && parent->IsWithin(*this)) throw std::logic_error("\"" + name + "\" cannot lie below itself.");
  // The world pose is derived from the parent chain, so it must be read before the link changes.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();

  // The flag counts on top-level objects only. One that leaves a kept tree for the top level stays
  // kept; one that gains a parent drops its own flag. Root must still see the old parent here.
  _kept = !parent && Root()._kept;
  // Siblings follows the parent link, so the same call means the old list here and the new one
  // after the assignment.
  std::erase(Siblings(), this);
  _parent = parent;
  Siblings().push_back(this);
  MarkMoved();

  if (keepWorldPose) {
    SetPose(position, rotation);
    // At local scale 1 the world scale is what the parents contribute. A world scale of 6 below a
    // parent of 2 gives a local scale of 3. If an axis contributes zero, the division is skipped
    // and the scale stays 1.
    const Vec3 inherited = SetLocalScale(1).WorldScale();
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  // Last, so that callbacks see the final parent and pose.
  RefreshActivity();
  return *this;
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  // "Panel/Title" splits at 5 into "Panel" and the rest "Title". Without a slash the whole path is
  // the name, and the empty rest ends the recursion at that child.
  const size_t slash = path.find('/');
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (Object* child : _children) {
    // When several children share the name, the next is tried if the rest of the path fails below
    // the first.
    if (Object* found = child->name == path.substr(0, slash) ? child->Find(rest) : nullptr) return found;
  }
  return nullptr;
}

Object* Object::FindDeep(std::string_view descendantName) const {
  for (Object* child : _children) {
    if (Object* found = child->name == descendantName ? child : child->FindDeep(descendantName)) return found;
  }
  return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

Object& Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  // Counted before the removal: among four siblings, -1 becomes 3, the end of the remaining three,
  // and 9 is clamped to 3 as well.
  const int count = static_cast<int>(siblings.size());
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index < 0 ? count + index : index, 0, count - 1), this);
  return *this;
}

void Object::Adopt(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  PerRun<World>().Introduce(added);
}

void Object::ThrowMissing(const std::string& what) const {
  throw std::logic_error("\"" + name + "\" has no " + what);
}

std::vector<Object*>& Object::Siblings() const {
  return _parent ? _parent->_children : PerRun<World>().roots;
}

// Every flag is settled before any callback runs, since a callback may look at its neighbours.
void Object::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  for (Component* component : affected) component->Refresh();
}

void Object::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = _active && (!_parent || _parent->_activeInHierarchy);
  // Children depend on their ancestors only through this flag, so if it is unchanged nothing below
  // can change.
  if (std::exchange(_activeInHierarchy, active) == active) return;
  for (const auto& component : _components) affected.push_back(component.get());
  for (Object* child : _children) child->SpreadActivity(affected);
}

Object& NewObject(std::string name, Vec3 position, Vec3 euler) {
  return PerRun<World>().Create(std::move(name), nullptr).SetLocalPosition(position).SetLocalEuler(euler);
}

void BuildWhole(const std::function<void()>& build) { PerRun<World>().BuildWhole(build); }

Object& Instantiate(const ObjectTemplate& objectTemplate, Object* parent) {
  Object& object = PerRun<World>().Create("", parent);
  BuildWhole([&] { objectTemplate(object); });
  return object;
}

Object& Instantiate(const ObjectTemplate& objectTemplate, Vec3 position, Quat rotation, Object* parent) {
  return Instantiate(
      [&](Object& object) {
        // The pose is set after the template has run, so it replaces any the template chose, and
        // still inside the build, so callbacks wait for it.
        objectTemplate(object);
        object.SetPose(position, rotation);
      },
      parent);
}

}  // namespace Hometide
