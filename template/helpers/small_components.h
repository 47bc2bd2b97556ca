#pragma once

#include "engine/canvas/graphic.h"
#include "engine/physics/contact_handler.h"
#include "engine/render/material.h"

namespace Hometide {

/// A spinner that turns in twelve jumps, in real time.
class LoadingBar : public Component {
public:
  float animationDelay = 0.1f;  ///< Seconds between jumps.
  bool clockwise = true;
  bool jigglyMovement = false;  ///< Turns its own object, and not the child "Overlay".

protected:
  void OnFrame() override;

private:
  float _waited = 0;
  int _index = 0;
};

/// A rectangle with a colour at each corner.
class GradientGraphic : public Graphic {
public:
  Color topLeftColor, topRightColor, bottomLeftColor, bottomRightColor;

  void Paint(Painter& painter) override;
};

/// Puts the animator on its object out of step with its neighbours.
class AnimatorStartTimeRandomizer : public Component {
public:
  float speedMin = 1;
  float speedMax = 1;

protected:
  void OnFirstFrame() override;
};

/// An object that only groups others while a scene is written, and lets them go when it runs.
class HierarchyFolderObject : public Component {
public:
  enum class ActiveState { DontChange, InheritFromActiveInHierarchy, True, False };
  enum class Execution { AtBuildTime, OnAwake, ViaScript };

  ActiveState ChildrenActiveState = ActiveState::DontChange;
  int GroupSize = 0;  ///< From 2, the children go into new objects of this many each.
  Execution ExecutionTime = Execution::AtBuildTime;

  void Flatten();

protected:
  void OnCreate() override;
};

/// Scrolls the textures of the renderer on its object.
class MaterialTextureOffsetAnimator : public Component {
public:
  struct AnimatedProperty {
    std::string property{Material::kTexture};
    Vec2 scrollSpeed{0};  ///< Repeats a second.
    Vec2 offset{0};
  };

  std::vector<AnimatedProperty> properties{{}};

protected:
  void OnFrame() override;
};

/// Destroys its object after a while.
class TimeDestory : public Component {
public:
  float Seconds = 0;

protected:
  void OnFirstFrame() override { object().Destroy(Seconds); }
};

/// Logs whatever enters its trigger.
class TriggerListener : public Component, public ContactHandler {
public:
  void OnTriggerEnter(Collider&) override { LogInfo("Ses"); }
};

}  // namespace Hometide
