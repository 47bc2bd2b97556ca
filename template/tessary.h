#pragma once

#include <string>

#include "template/singleton_behaviour.h"

namespace Hometide {

class AdsModule;
class AnalyticsModule;
class AnimationModule;
class AudioModule;
class GalleryModule;
class ShopModule;
class UIModule;

/// The template's hub: one object for the whole run, through which any code reaches the modules.
class Tessary : public SingletonBehaviour<Tessary> {
public:
  struct SessionVersion {
    std::string previousVersion;
    std::string currentVersion;
  };

  /// Set by the hub's object template. The analytics, animation and audio modules are made if it lacks them.
  Handle<AdsModule> adsModule;
  Handle<AnalyticsModule> analyticsModule;
  Handle<AnimationModule> animationModule;
  Handle<AudioModule> audioModule;
  Handle<GalleryModule> galleryModule;
  Handle<ShopModule> shopModule;
  Handle<UIModule> uiModule;

  /// A load hook, before the first scene: creates the hub from the object template "Tessary", which is the
  /// game's own unless another has been put in the resources.
  static void Initialize();

  /// Following a module that the hub lacks throws, like any empty handle.
  static UIModule& UI() { return *Instance->uiModule; }

  static AudioModule& Audio() { return *Instance->audioModule; }

  static AnimationModule& Animation() { return *Instance->animationModule; }

  static ShopModule& Shop() { return *Instance->shopModule; }

  static GalleryModule& Gallery() { return *Instance->galleryModule; }

  static AdsModule& Ads() { return *Instance->adsModule; }

  static AnalyticsModule& Analytics() { return *Instance->analyticsModule; }

  static const SessionVersion& Session() { return Instance->_session; }

protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnLevelClosed() override;

private:
  void RecordVersion();

  SessionVersion _session;
};

}  // namespace Hometide
