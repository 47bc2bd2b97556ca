#pragma once

#include <string>

#include "template/singleton_behaviour.h"

namespace Hometide {

class AnimationModule;
class AudioModule;
class UIModule;

/// The template's hub: one object for the whole run, through which any code reaches the modules.
class Tessary : public SingletonBehaviour<Tessary> {
public:
  struct SessionVersion {
    std::string previousVersion;
    std::string currentVersion;
  };

  /// Set by the hub's object template. The animation and audio modules are made if it lacks them.
  Handle<AnimationModule> animationModule;
  Handle<AudioModule> audioModule;
  Handle<UIModule> uiModule;

  /// A load hook, before the first scene: creates the hub from the object template "Tessary", which is the
  /// game's own unless another has been put in the resources.
  static void Initialize();

  /// Following a module that the hub lacks throws, like any empty handle.
  static UIModule& UI() { return *Instance->uiModule; }

  static AudioModule& Audio() { return *Instance->audioModule; }

  static AnimationModule& Animation() { return *Instance->animationModule; }

  static const SessionVersion& Session() { return Instance->_session; }

protected:
  void OnCreate() override;
  void OnLevelClosed() override;

private:
  void RecordVersion();

  SessionVersion _session;
};

}  // namespace Hometide
