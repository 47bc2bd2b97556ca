/*
 * Acts out an ad network with placeholder cards and banners, and raises the matching events. A
 * load marks its unit in `_ready`, and `Play` uses that mark up, so each show needs a load of its
 * own. Whether a format fills is asked of the services file at every load. Banners go their own
 * way: `ShowBanner` looks at the setting and not at `_ready`.
 */
#include "platform/local/local_mediation.h"

#include "platform/local/answer_later.h"
#include "platform/local/placeholder_ad.h"
#include "platform/services.h"

namespace Hometide {
namespace {

struct Format {
  const char* name;
  const char* setting;
};

// Indexed by AdUnitType, so the rows have to stand in the order of its enumerators: Rewarded is 2
// and finds "REWARDED".
constexpr Format kFormats[] = {{"BANNER", "ads.banner"},
                               {"INTER", "ads.interstitial"},
                               {"REWARDED", "ads.rewarded"},
                               {"APPOPEN", "ads.app_open"}};

const Format& FormatOf(AdUnitType type) { return kFormats[static_cast<int>(type)]; }

bool Fills(AdUnitType type) { return Services::Flag(FormatOf(type).setting); }

AdInfo PlaceholderInfo(AdUnitType type, const std::string& adUnit, const std::string& placement = "") {
  return {.adUnitIdentifier = adUnit,
          .adFormat = FormatOf(type).name,
          .networkName = "Local",
          .networkPlacement = "placeholder",
          .placement = placement,
          .creativeIdentifier = "placeholder"};
}

}  // namespace

std::unique_ptr<Mediation> Mediation::MakeLocal() { return std::make_unique<LocalMediation>(); }

void LocalMediation::Initialize(const std::vector<std::string>& adUnits) {
  AnswerLater(this, [this] { onInitialized(); });
}

void LocalMediation::ShowMediationDebugger() {
  for (const Format& format : kFormats) {
    LogInfo("Local mediation: {} is {}", format.name,
            Services::Flag(format.setting) ? "filled" : "not filled");
  }
}

void LocalMediation::CreateBanner(const std::string& adUnit) { Load(AdUnitType::Banner, adUnit); }

void LocalMediation::ShowBanner(const std::string& adUnit) {
  // One banner at a time, whatever its unit; a second call while it stands neither builds nor
  // pays.
  if (_banner || !Fills(AdUnitType::Banner)) return;
  _banner = Instantiate(BuildPlaceholderBanner).KeepAcrossScenes();
  AnswerLater(this, [this, adUnit] {
    Events(AdUnitType::Banner).revenuePaid(adUnit, PlaceholderInfo(AdUnitType::Banner, adUnit));
  });
}

void LocalMediation::HideBanner(const std::string& adUnit) {
  // Emptying the handle lets a later `ShowBanner` build anew, and makes a second hide do nothing.
  if (_banner) std::exchange(_banner, nullptr)->Destroy();
}

void LocalMediation::DestroyBanner(const std::string& adUnit) { HideBanner(adUnit); }

void LocalMediation::Load(AdUnitType type, const std::string& adUnit) {
  AnswerLater(this, [=, this] {
    if (Fills(type)) {
      _ready.insert({type, adUnit});
      Events(type).loaded(adUnit, PlaceholderInfo(type, adUnit));
    } else {
      Events(type).loadFailed(adUnit, {"No fill", 204});
    }
  });
}

bool LocalMediation::IsReady(AdUnitType type, const std::string& adUnit) const {
  return _ready.contains({type, adUnit});
}

void LocalMediation::Show(AdUnitType type, const std::string& adUnit, const std::string& placement) {
  RunRoutine(this, Play(type, PlaceholderInfo(type, adUnit, placement)));
}

// Takes `ad` by value, since the coroutine lives on after the call that passed it has returned.
Routine LocalMediation::Play(AdUnitType type, AdInfo ad) {
  const std::string adUnit = ad.adUnitIdentifier;
  // The mark is gone even if the show then fails because another card is up, so the unit must be
  // loaded again.
  const bool wasReady = _ready.erase({type, adUnit}) > 0;
  co_await NextFrame();
  if (!wasReady || _card) {
    Events(type).displayFailed(adUnit, {wasReady ? "Another ad is showing" : "The ad is not ready", -1}, ad);
    co_return;
  }

  const bool rewarded = type == AdUnitType::Rewarded;
  _card =
      Instantiate([rewarded](Object& object) { BuildPlaceholderAd(object, rewarded); }).KeepAcrossScenes();
  Events(type).displayed(adUnit, ad);
  Events(type).revenuePaid(adUnit, ad);
  const bool watched = co_await _card->Require<PlaceholderAd>().Play();
  if (rewarded && watched) Events(type).receivedReward(adUnit, ad);
  // Cleared before `hidden`, so that a handler of that event finds no card in the way of the next
  // ad.
  std::exchange(_card, nullptr)->Destroy();
  Events(type).hidden(adUnit, ad);
}

}  // namespace Hometide
