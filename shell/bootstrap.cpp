/*
 * Runs start-up as two routines that meet at `_isReady`. One begins once consent is settled,
 * passes it to mediation and gives Firebase and the remote config a limited time to come up. The
 * other holds the splash for its shortest time, waits for the flag, copies the remote values and
 * turns them into feature flags, UI settings and the level order. Only then does the first level
 * open, because games read those flags as they play.
 */
#include "shell/bootstrap.h"

#include <atomic>
#include <ranges>

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/render/gpu.h"
#include "engine/scene/resources.h"
#include "engine/tween/tweens.h"
#include "kit/analytics/wexa_analytics.h"
#include "kit/device/internet_connection_utils.h"
#include "kit/wexa.h"
#include "platform/firebase.h"
#include "platform/mediation.h"
#include "screens/consent/user_consent_manager.h"
#include "shell/firebase_wrappers.h"
#include "shell/game_debug_options.h"
#include "shell/game_master.h"
#include "shell/remote_config_service.h"
#include "shell/remote_values.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide {
namespace {

using GameMaster::GetRemoteValue;

constexpr char kFirstSession[] = "FirstSession";
// One text serves as Firebase's default, as the fallback for a missing key and as the fallback for
// an empty or failed order, so these paths agree. Type 15 stands in it twice, and SetLevelOrder
// keeps duplicates.
constexpr char kDefaultLevelOrder[] =
    "[1,13,3,0,7,9,18,8,15,4,12,17,16,23,6,27,5,2,11,15,14,22,10,19,20,21,30,24,25,26,29,31]";
constexpr int kStrandHairShaderLevel = 45;
constexpr float kStrandHairLowestFps = 22.5f;

Routine CopyRemoteValues() {
  const bool connected = co_await InternetConnectionUtils::CheckConnectivity();
  const auto status = [] { return Firebase::Instance().LastFetch().status; };
  // Without Firebase no fetch was started, and none will ever stop being pending.
  if (connected && FirebaseAppWrapper::IsAppReady()) {
    co_await WaitWhile([&] { return status() == Firebase::FetchStatus::Pending; });
  }
  // The status is read afresh after the wait. Offline, an earlier success does not count either,
  // and the cache is handed nullopt.
  const bool fetched = connected && status() == Firebase::FetchStatus::Success;
  RemoteValueCache::Take(fetched ? std::optional(Firebase::Instance().AllRemoteValues()) : std::nullopt);
  co_await NextFixedStep();
}

void SetLevelOrder(std::string text) {
  // "[1,13,3]" becomes "1,13,3" and then three pieces. If nothing is left, the default order is
  // used; it has entries, so the recursion goes one level deep.
  std::erase_if(text, [](char letter) { return letter == '[' || letter == ']'; });
  if (text.empty()) return SetLevelOrder(kDefaultLevelOrder);
  std::vector<GameType> order;
  for (const auto piece : std::views::split(text, ',')) {
    // A piece that names no known type is dropped and the rest keep their order.
    if (const auto type = ParseGameType({piece.begin(), piece.end()})) order.push_back(*type);
  }
  // GameMaster divides by the size of this list, so an empty result must not replace the order in
  // use.
  if (!order.empty()) GameMaster::GameTypes() = order;
}

void ApplyCachedValues() {
  GameMaster::FeatureFlags& flags = GameMaster::Flags();
  // A flag is on for exactly 1. A stored "2" turns it off, while a missing or unreadable value
  // falls back to the default given here.
  flags.HasDragMechanicOnSocksMatching = GetRemoteValue("drag_socksmatch", 0) == 1;
  flags.PreviewShaving = GetRemoteValue("pre_shaving", 1) == 1;
  flags.UseSprayCanForHairPaintFull = GetRemoteValue("usespray_hairfull", 1) == 1;
  flags.UseSprayCanForHairPaintBottom = GetRemoteValue("usespray_hairbottom", 0) == 1;
  flags.PreviewHairKnitting = GetRemoteValue("pre_hairknitting", 1) == 1;

  constexpr std::string_view kCompleteAnimations[] = {"PostIt", "LevelCompleteText", "None"};
  constexpr std::string_view kFailedAnimations[] = {"Simple", "Advanced"};
  UIModule& ui = Tessary::UI();
  // Text that matches no animation leaves the UI module's current choice in place.
  ui.LevelCompleteAnimation =
      ParseEnum<UIModule::LevelCompleteAnim>(GetRemoteValue("level_completedAnim", "0"), kCompleteAnimations)
          .value_or(ui.LevelCompleteAnimation);
  ui.LevelFailedAnimation =
      ParseEnum<UIModule::LevelFailedAnim>(GetRemoteValue("level_failedAnim", "1"), kFailedAnimations)
          .value_or(ui.LevelFailedAnimation);
  ui.LevelFailedV2SkipInterstitial = GetRemoteValue("fail_v2_skip_interstitial", 0);
  ui.LevelFailedV2CountdownDuration = static_cast<float>(GetRemoteValue("fail_v2_timer", 5));

  SetLevelOrder(GetRemoteValue("level_order", kDefaultLevelOrder));
}

}  // namespace

bool Bootstrap::IsFirstSession() { return Settings::GetString(kFirstSession, "True") == "True"; }

void Bootstrap::OnCreate() {
  App().targetFrameRate = 60;
  Tessary::UI().ShowTopUICanvas(false);
  // The answer may come after this component is gone, so the callback holds a handle and checks it
  // before starting the routine.
  UserConsentManager::Instance().HandleGdpr([self = Handle(this)] {
    if (self) self->StartRoutine(self->HandOverConsent());
  });
  GameDebugOptions::AddToPanel();
}

void Bootstrap::OnEnable() {
  // The bar does not measure loading. It fills over a random 1 to 2 seconds and repeats until
  // ChangeSceneWhenReady kills the tween.
  _tweener = TweenValue(loadingImage, &loadingImage->fillAmount, 1, Random::Range(1.0f, 2.0f))
                 .SetEase(Ease::InOutSine)
                 .SetLoops(kEndlessLoops);
}

void Bootstrap::OnDisable() { Tessary::UI().ShowTopUICanvas(true); }

Routine Bootstrap::HandOverConsent() {
  // Both waits below share this deadline: if Firebase takes 3 of the 4 seconds, the remote config
  // has 1 left. Once it has passed, neither wait holds anything up.
  const auto late = [deadline = Time::RealNow() + kServicesBudget] { return Time::RealNow() > deadline; };
  Mediation::Instance().SetHasUserConsent(UserConsentManager::Instance().HasUserConsent());
  Mediation::Instance().SetIsAgeRestrictedUser(false);

  co_await WaitUntil([&] { return late() || FirebaseAppWrapper::IsAppReady(); });
  const auto& remoteConfig = ServiceLocator::Get<IRemoteConfigService>();
  co_await WaitUntil([&] { return late() || remoteConfig.IsInitialized(); });

  // Set whether the services came up or the time ran out, so a device without a connection still
  // leaves the splash.
  _isReady = true;
  Firebase::Instance().SetRemoteDefaults({{"level_order", kDefaultLevelOrder},
                                          {"ad_interval", "15"},
                                          {"pre_shaving", "1"},
                                          {"pre_hairknitting", "1"},
                                          {"level_completedAnim", "0"},
                                          {"sb", "-1"},
                                          {"drag_socksmatch", "0"},
                                          {"usespray_hairfull", "1"},
                                          {"usespray_hairbottom", "0"}});
}

Routine Bootstrap::ChangeSceneWhenReady() {
  co_await Wait(kShortestSplash);
  co_await WaitUntil([this] { return _isReady; });
  // From here on FetchComplete ignores late results.
  _isCompleted = true;
  _tweener.Kill();
  loadingImage->fillAmount = 1;

  // Values already taken are kept, so passing through here again applies the same set.
  if (!RemoteValueCache::WasTaken()) co_await CopyRemoteValues();
  try {
    ApplyCachedValues();
  } catch (const FatalError&) {
    // Caught ahead of the general handler so that a fatal error is not logged as bad data and
    // survived.
    throw;
  } catch (const std::exception&) {
    // What was applied before the failure stays applied.
    LogError("ERROR - remote config data is corrupt");
    // The failure may have struck before the order was set, so it is put back to a known one.
    SetLevelOrder(kDefaultLevelOrder);
  }
  Wexa::Init();
  // Must precede openFirstLevel, since the flag starts out true and a level may read it at once.
  GameMaster::Flags().TressoraPluginSupported = Gpu().ShaderLevel() >= kStrandHairShaderLevel;
  openFirstLevel();

  if (!IsFirstSession()) co_return;
  // Written after the first level has been opened, so IsFirstSession stays true up to this point,
  // and the group is logged once while the settings last.
  Settings::SetString(kFirstSession, "False");
  WexaAnalytics::Instance().LogAbGroup();
}

Routine Bootstrap::ValidateTressoraPlugin() {
  // Atomic, so the listener may set it from whichever thread logs. It is declared before the
  // listener and therefore outlives it.
  std::atomic<bool> refused = false;
  const LogListener listener([&refused](LogSeverity, const std::string& line) {
    if (line.find("The number of vertex shader storage blocks") != line.npos &&
        line.find("is greater than the maximum number allowed") != line.npos) {
      refused = true;
    }
  });
  if (const auto* validator = Resources<ObjectTemplate>::Load("TressoraValidator")) Instantiate(*validator);
  // Without a complaint this never resumes and the flag keeps its value; the listener lives as
  // long as the routine.
  co_await WaitUntil([&refused] { return refused.load(); });
  GameMaster::Flags().TressoraPluginSupported = false;
  LogWarning("Device doesn't support Tressora!");
}

void Bootstrap::ValidateTressoraPluginByFPS() {
  if (Time::RealNow() <= 0) return;
  // Averages the whole run, slow loading included: 1200 frames in 60 seconds give 20, below the
  // limit of 22.5, and strand hair goes. A good average never switches it back on.
  const float average = static_cast<float>(Time::FrameCount()) / Time::RealNow();
  LogInfo("Average FPS: {}", average);
  if (average >= kStrandHairLowestFps) return;
  LogWarning("Average FPS is too low for Tressora, switching to fallback scenes.");
  GameMaster::Flags().TressoraPluginSupported = false;
}

void Bootstrap::FetchComplete(Firebase::FetchOutcome outcome) {
  if (_isCompleted) return;
  if (outcome == Firebase::FetchOutcome::Completed) LogInfo("Completed");
  const Firebase::FetchInfo fetch = Firebase::Instance().LastFetch();
  switch (fetch.status) {
    case Firebase::FetchStatus::Pending: LogInfo("Pending"); break;
    case Firebase::FetchStatus::Failure: LogInfo("{}", fetch.throttled ? "Throttled" : "Error"); break;
    case Firebase::FetchStatus::Success:
      LogInfo("Success");
      ServiceLocator::Get<IRemoteConfigService>().Fetch();
  }
  // Reached for every status, so a failed or pending fetch ends the wait too.
  _isReady = true;
}

}  // namespace Hometide
