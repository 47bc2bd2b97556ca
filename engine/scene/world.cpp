/*
 * Keeps the scene's objects and components and takes them through building, frame callbacks and
 * destruction. New components wait in `_beingBuilt` until the outermost `BuildWhole` ends;
 * `Enlist` puts them in the lists that `RunFirstFrames` and `Run` walk. `Doom` only queues a
 * handle, and `DestroyDoomed` later runs the parting callbacks before `FreeDestroyed` drops the
 * pointers and the memory. Callbacks may add to the lists while they are being walked, so the
 * loops go by index or over a copy.
 */
#include "engine/scene/world.h"

#include <algorithm>

namespace Hometide {

Object& World::Create(std::string name, Object* parent) {
  Object& object = *_objects.emplace_back(new Object(std::move(name)));
  object._parent = parent;
  object.Siblings().push_back(&object);
  if (parent) {
    object.layer = parent->layer;
    object._activeInHierarchy = parent->_activeInHierarchy;
  }
  return object;
}

void World::BuildWhole(const std::function<void()>& build) {
  ++_buildDepth;
  Guarded(build);
  // A nested build stops here and leaves its components for the outermost call to release.
  if (--_buildDepth > 0) return;

  // All are released first: a callback that activates a later object expects it to come to life at once.
  const std::vector<Component*> built = std::exchange(_beingBuilt, {});
  for (Component* component : built) component->_building = false;
  // `_beingBuilt` is empty and the depth is 0 again by now, so a component introduced during a
  // `Refresh` is released by its own `BuildWhole`.
  for (Component* component : built) component->Refresh();
}

void World::Introduce(Component& component) {
  BuildWhole([&] { _beingBuilt.push_back(&component); });
}

void World::Enlist(Component& component) {
  _components.push_back(&component);
  _unstarted.push_back(&component);
}

void World::RunFirstFrames() {
  // The size is read afresh each time, so a component enlisted by an `OnFirstFrame` gets its own
  // in the same call.
  for (size_t i = 0; i < _unstarted.size(); ++i) {
    Component& component = *_unstarted[i];
    // It stays in `_unstarted` and is tried again next time.
    if (!component._running) continue;
    component._started = true;
    Guarded([&] { component.OnFirstFrame(); });
  }
  std::erase_if(_unstarted, [](const Component* component) { return component->_started; });
}

void World::Run(Pass pass) {
  RunFirstFrames();
  // The count is fixed beforehand: components enlisted during this pass wait for the next.
  for (size_t i = 0, count = _components.size(); i < count; ++i) {
    Component& component = *_components[i];
    // Each pass is one bit, so `_idlePasses` is a set: 5 skips `FixedStep` and `LateFrame` but
    // lets `Frame` through.
    if (!component._running || !component._started || (component._idlePasses & static_cast<uint8_t>(pass)))
      continue;
    Guarded([&] {
      switch (pass) {
        case Pass::FixedStep: return component.OnFixedStep();
        case Pass::Frame: return component.OnFrame();
        case Pass::LateFrame: return component.OnLateFrame();
      }
    });
  }
}

void World::NotifyPause(bool paused) {
  for (Component* component : std::vector(_components)) {
    if (component->_running) Guarded([&] { component->OnPause(paused); });
  }
}

void World::NotifyQuit() {
  for (Component* component : std::vector(_components)) {
    if (component->_running) Guarded([&] { component->OnQuit(); });
  }
}

void World::Gather(Object& object, std::vector<Object*>& objects) {
  objects.push_back(&object);
  for (Object* child : object._children) Gather(*child, objects);
}

// All are disabled before any is destroyed, and objects outlast components, so that a component can still
// reach its neighbours while it takes its leave.
void World::DestroyDoomed() {
  if (_doomedObjects.empty() && _doomedComponents.empty()) return;
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    std::vector<Object*> objects;
    for (const auto& object : std::exchange(_doomedObjects, {})) {
      if (object) Gather(*object, objects);
    }
    std::vector<Component*> components;
    for (const auto& component : std::exchange(_doomedComponents, {})) {
      if (component) components.push_back(component.Get());
    }
    for (const Object* object : objects) {
      for (const auto& component : object->_components) components.push_back(component.get());
    }

    for (Component* component : components) {
      component->_finishing = true;
      component->Refresh();
    }
    for (Component* component : components) component->Finish();
    for (Object* object : objects) object->Expire();
    // Whatever those callbacks hung on a dying object goes with it.
    for (const Object* object : objects) {
      // Any dead entry queued again here has to test false as a handle in the next round, or the
      // loop would not end.
      for (Object* child : object->_children) Doom(*child);
      for (const auto& component : object->_components) Doom(*component);
    }
  }
  FreeDestroyed();
}

void World::FreeDestroyed() {
  const auto destroyed = [](const auto& tracked) { return !tracked->IsAlive(); };
  // The raw pointers go first, because `IsAlive` is read through them. Erasing from an object's
  // `_components` and from `_objects` frees the memory.
  std::erase_if(_components, destroyed);
  std::erase_if(_unstarted, destroyed);
  std::erase_if(roots, destroyed);
  for (const auto& object : _objects) {
    std::erase_if(object->_children, destroyed);
    std::erase_if(object->_components, destroyed);
  }
  std::erase_if(_objects, destroyed);
}

void World::DestroyScene() { DestroyRoots(false); }

void World::DestroyEverything() { DestroyRoots(true); }

void World::DestroyRoots(bool keptToo) {
  // Only the root's `_kept` counts, so a kept child still goes with its root.
  const auto goes = [keptToo](const Object* root) { return keptToo || !root->_kept; };
  // A parting callback may make a new object, which must go as well.
  while (std::ranges::any_of(roots, goes)) {
    // `Doom` does not touch `roots`; the dead ones leave it at the end of `DestroyDoomed`, which
    // lets the outer loop finish.
    for (Object* root : roots) {
      if (goes(root)) Doom(*root);
    }
    DestroyDoomed();
  }
}

}  // namespace Hometide
