#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace Hometide {

/// Owns every object and calls the components' callbacks. Memory is freed only between frames, so `this`
/// and references stay valid through any callback. Internal to the engine.
class World {
public:
  enum class Pass : uint8_t { FixedStep = 1, Frame = 2, LateFrame = 4 };

  std::vector<Object*> roots;

  Object& Create(std::string name, Object* parent);
  void BuildWhole(const std::function<void()>& build);
  /// A component was added to an object.
  void Introduce(Component& component);
  /// A component is about to get its `OnCreate`, and joins the frame.
  void Enlist(Component& component);

  void RunFirstFrames();
  void Run(Pass pass);
  void NotifyPause(bool paused);
  void NotifyQuit();

  void Doom(Object& object) { _doomedObjects.push_back(object); }

  void Doom(Component& component) { _doomedComponents.push_back(component); }

  void DestroyDoomed();
  /// Destroys all that is not kept across scenes.
  void DestroyScene();
  void DestroyEverything();

private:
  static void Gather(Object& object, std::vector<Object*>& objects);
  void DestroyRoots(bool keptToo);
  void FreeDestroyed();

  std::vector<std::unique_ptr<Object>> _objects;
  /// In order of creation, which is the order of their callbacks.
  std::vector<Component*> _components;
  std::vector<Component*> _unstarted;
  std::vector<Component*> _beingBuilt;
  std::vector<Handle<Object>> _doomedObjects;
  std::vector<Handle<Component>> _doomedComponents;
  int _buildDepth = 0;
};

}  // namespace Hometide
