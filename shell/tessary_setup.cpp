/*
 * Routes the result screens' buttons through advertisements to GameMaster. The handlers are bound
 * once, on an object that outlives scenes, and each advertisement remembers how many levels had
 * closed when it was requested. Its callback acts only if that count is unchanged and this object
 * still exists, so a late one is dropped.
 */
#include "shell/tessary_setup.h"

#include "engine/core/settings.h"
#include "engine/tween/tween.h"
#include "kit/ads/wexa_ads.h"
#include "shell/game_master.h"
#include "template/audio/audio_module.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {
namespace {

// Counts presses of the next-level button until the limit. From a stored 2, the next press stores
// 3 and sets RateUsShown; after that the early return leaves both alone.
void CountTowardsRateUs() {
  if (Settings::Has("RateUsShown")) return;
  const int count = Settings::GetInt("RateUsCount") + 1;
  if (count == TessarySetup::kRateUsShowLevel) Settings::SetInt("RateUsShown", 1);
  Settings::SetInt("RateUsCount", count);
  Settings::Save();
}

}  // namespace

void TessarySetup::Initialize() { NewObject("TessaryConfiguration").KeepAcrossScenes().Add<TessarySetup>(); }

void TessarySetup::OnCreate() {
  SingletonBehaviour::OnCreate();
  BindResultButtons();
  BindAdTriggers();
  Tessary::Audio().SetAudioEnabled(false);
}

void TessarySetup::OnFirstFrame() {
  WexaAds::Instance().AdsRequested.Add(this, [] { WexaAds::Instance().ShowBanner(); });
}

void TessarySetup::OnLevelClosed() {
  Tessary::UI().HideAllUIElements(0);
  Tessary::UI().ClearCelebrationParticles();
  KillAllTweens();
  // Makes callbacks of pending advertisements stale: one requested at count 4 no longer matches
  // once this gives 5.
  ++_levelsClosed;
}

void TessarySetup::BindResultButtons() {
  UIModule& ui = Tessary::UI();
  ui.RestartLevelButtonClicked = [this] {
    StartRoutine(ShowInterstitial("ad_on_level_restart", [] {
      GameMaster::LogLevelFailedAnalytics("restart_button");
      GameMaster::LevelRestarted();
    }));
    return true;
  };
  ui.NextLevelButtonClicked = [this] {
    CountTowardsRateUs();
    StartRoutine(ShowInterstitial("ad_on_level_finish", [] { GameMaster::LevelCompleted("win"); }));
    return true;
  };
  // Requests no advertisement itself; it only acts on the result it is given.
  ui.RetryLevelButtonClicked = [](bool watched) {
    if (watched) GameMaster::LevelRetried();
    return true;
  };
  ui.LevelFailedContinueButtonClicked = [this] {
    StartRoutine(ShowInterstitial("ad_on_level_finish", [] { GameMaster::LevelCompleted("lose"); }));
    return true;
  };
  ui.SkipLevelButtonClicked = [this] {
    // Runs before the video and whatever its outcome, while the level is completed only if the
    // video was watched.
    GameMaster::ClearLevelStarted();
    ShowRewardedVideo("rewarded_skip_level", [](bool watched) {
      if (watched) GameMaster::LevelCompleted("skip");
    });
    return true;
  };
}

void TessarySetup::BindAdTriggers() {
  UIModule& ui = Tessary::UI();
  // Goes straight to the kit, so neither the delay nor the skip flag applies here, and nothing
  // follows the advertisement.
  ui.InterstitialAdTrigger = [](const std::string& placement) {
    WexaAds::Instance().ShowInterstitial([] {}, placement);
  };
  ui.RewardedAdTrigger = [this](std::function<void(bool)> onResult, const std::string& placement) {
    ShowRewardedVideo(placement, std::move(onResult));
  };
  ui.InterstitialSkipper = [this] { _skipNextInterstitial = true; };
}

// The parameters are taken by value because the routine is suspended and outlives the caller's
// arguments.
Routine TessarySetup::ShowInterstitial(std::string placement, std::function<void()> onComplete) {
  const auto complete = [self = Handle(this), level = _levelsClosed, onComplete] {
    if (self && self->_levelsClosed == level) onComplete();
  };
  co_await WaitReal(kInterstitialDelay);
  // Read after the wait, so a skip requested during the delay still counts, and reset at once, so
  // it covers one advertisement. The completion still runs, or the button would lead nowhere.
  if (std::exchange(_skipNextInterstitial, false)) co_return complete();
  WexaAds::Instance().ShowInterstitial(complete, placement);
}

// The result is handed on a frame later, outside the kit's own callback.
void TessarySetup::ShowRewardedVideo(const std::string& placement, std::function<void(bool)> onResult) {
  const auto handOn = [self = Handle(this), level = _levelsClosed, onResult](bool watched) {
    if (self && self->_levelsClosed == level) self->After(0, [onResult, watched] { onResult(watched); });
  };
  WexaAds::Instance().ShowRewardedVideo(handOn, placement);
}

}  // namespace Hometide
