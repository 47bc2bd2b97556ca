/*
 * Creates the hub object at startup, adds the modules that its template lacks and keeps them all
 * alive from scene to scene. OnCreate settles which instance stays and detaches the modules;
 * OnFirstFrame then hands out the configurations. When a level closes, the coin pool is carried
 * over and the animation module is cleared.
 */
#include "template/tessary.h"

#include "engine/core/application.h"
#include "engine/core/settings.h"
#include "engine/input/haptics.h"
#include "engine/scene/resources.h"
#include "template/animation/animation_module.h"
#include "template/audio/audio_module.h"
#include "template/coins/coin_3d.h"
#include "template/gallery/gallery_module.h"
#include "template/hub/hub_template.h"
#include "template/services/ads_module.h"
#include "template/services/analytics_module.h"
#include "template/shop/shop_module.h"

namespace Hometide {

void Tessary::Initialize() {
  const ObjectTemplate* hub = Resources<ObjectTemplate>::Load("Tessary");
  Instantiate(hub ? *hub : Hub::BuildHub).KeepAcrossScenes();
}

void Tessary::OnCreate() {
  SingletonBehaviour::OnCreate();
  // A second hub has removed itself in the base call but still runs on to here, so it must leave
  // before it makes modules or rewrites the stored version.
  if (Instance != this) return;
  if (!analyticsModule) analyticsModule = object().AddChild("Analytics").Add<AnalyticsModule>();
  if (!animationModule) animationModule = object().AddChild("Animation").Add<AnimationModule>();
  if (!audioModule) audioModule = object().AddChild("Audio").Add<AudioModule>();

  App().keepAwake = true;
  Haptics::Play(Haptic::MediumImpact);
  RecordVersion();
  // Walks a copy, since detaching a child changes the hub's own list.
  for (Object* child : std::vector(object().Children())) child->SetParent(nullptr, false).KeepAcrossScenes();
}

void Tessary::OnFirstFrame() {
  if (adsModule) adsModule->SetConfiguration(Resources<AdsConfiguration>::Load("AdsConfiguration"));
  if (galleryModule)
    galleryModule->SetConfiguration(Resources<GalleryConfiguration>::Load("GalleryConfiguration"));
  if (shopModule) shopModule->SetConfiguration(Resources<ShopConfiguration>::Load("ShopConfiguration"));
}

void Tessary::OnLevelClosed() {
  Coin3D::Pool().KeepAcrossSceneLoads();
  animationModule->Clear();
}

void Tessary::RecordVersion() {
  constexpr char kGameVersionKey[] = "K_GameVersion";
  // Read before it is overwritten below, so Session() can tell an update from a restart all run
  // long. A first run gives "0.0" as the previous version.
  _session = {Settings::GetString(kGameVersionKey, "0.0"), Application::Version()};
  if (_session.previousVersion == _session.currentVersion) return;
  Settings::SetString(kGameVersionKey, _session.currentVersion);
  Settings::Save();
}

}  // namespace Hometide
