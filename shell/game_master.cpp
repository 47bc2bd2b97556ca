/*
 * Keeps the place in the level order and carries a level from scene change to result.
 * OnSceneChanged opens a level: it settles one left unfinished, reports the start, clears the
 * finished mark and restarts the play timer. LevelCompleted or LogLevelFailedAnalytics closes it,
 * and the finished mark lets only the first of them count. Completion then moves the order on and
 * loads the next scene. Progress and marks that must outlast the process are in the settings; the
 * forced level and the retry mark last for the run.
 */
#include "shell/game_master.h"

#include "engine/core/per_run.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "kit/analytics/wexa_analytics.h"
#include "shell/remote_values.h"
#include "template/tessary.h"
#include "template/ui/ui_module.h"

namespace Hometide::GameMaster {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kFailAnimationSeconds = 1.5f;
constexpr float kCalloutShortest = 0.5f;  // Seconds before a touch may dismiss it.
constexpr float kCalloutLongest = 1.5f;

// Stored settings.
constexpr char kLastGameIndex[] = "LastGameIndex";
constexpr char kCompletedLevelCount[] = "CompletedLvlCount";
constexpr char kTotalLevelNumber[] = "TotalLevelNumber";
constexpr char kTotalPlayedLevelCount[] = "TotalPlayedLevelCount";
constexpr char kTotalTime[] = "TotalTimeSinceLevelLoad";
constexpr char kLevelFinished[] = "_levelFinished";
constexpr char kRetryCount[] = "RetryCount";
constexpr char kLevelStarted[] = "LEVELSTARTED";

struct Sequencer {
  FeatureFlags flags;
  std::vector<GameType> order = AllGameTypes();
  int gameTypeIndex = std::max(Settings::GetInt(kLastGameIndex), 0);
  // -1 means that no level is forced.
  int forceLevelIndex = -1;
  // True until a scene brings a level, so there is nothing to report before that.
  bool analyticsSentForCurrentLevel = true;
  bool playerRetried = false;
  RoutineId levelTimer;
  RoutineId callout;
};

Sequencer& State() { return PerRun<Sequencer>(); }

const ILevelManager& GetLevelManager() { return LevelRegistry().at(GetActiveGame()); }

// Without a stored number it follows from progress: 5 completed levels make this the 6th.
int TotalLevelNumber() { return Settings::GetInt(kTotalLevelNumber, GetProgress() + 1); }

void Increase(const std::string& key, int amount = 1) {
  Settings::SetInt(key, Settings::GetInt(key) + amount);
}

void MoveToNextGame() {
  const int length = static_cast<int>(GameTypes().size());
  // The first remainder covers an index stored under a longer order. With 10 games, 9 moves on to
  // 0 and a stored 12 to 3.
  State().gameTypeIndex = (State().gameTypeIndex % length + 1) % length;
}

/// Returns false if the level had ended already.
bool MarkLevelFinished() {
  if (Settings::GetInt(kLevelFinished) == 1) return false;
  Settings::SetInt(kLevelFinished, 1);
  return true;
}

/// The six values that the start and the finish statistics share.
auto LevelStatistics() {
  // Whole-number division: with 10 game types, levels 1 to 10 are loop 1 and 11 to 21 are loop 2.
  const int loop = TotalLevelNumber() / (kGameTypeCount + 1) + 1;
  return std::tuple(TotalLevelNumber(), GetGameName(GetActiveGame()),
                    Settings::GetInt(kTotalPlayedLevelCount) + 1,
                    fmt::format("difficulty_{}", GetActiveLevel()), loop, std::string("normal"));
}

void ReportStart() {
  const auto [number, name, count, difficulty, loop, type] = LevelStatistics();
  WexaAnalytics::Instance().LogLevelStartStatistics(number, name, count, difficulty, loop, type);
}

/// The result screen's `animationSeconds` do not count as play.
void ReportResult(LevelStatus status, const std::string& reason, float animationSeconds) {
  ClearLevelStarted();
  WexaAnalytics& analytics = WexaAnalytics::Instance();
  // Twelve seconds in the scene with a 3.5 second animation count as 8.5 of play; a result quicker
  // than its animation counts as 0.
  const double duration = std::max(0.0f, Time::SinceSceneLoad() - animationSeconds);
  analytics.LogLevelEvent(GetProgress(), Scenes::ActiveName(), status, duration);
  const int retries = Settings::GetInt(kRetryCount);
  const auto [number, name, count, difficulty, loop, type] = LevelStatistics();
  analytics.LogLevelFinishStatistics(number, name, count, difficulty, loop, type, reason,
                                     Settings::GetInt(kTotalTime, 1), retries);
  State().playerRetried = false;
  // Each retry was a play of its own, so a level won after two retries adds 3. The retry count is
  // cleared only after it has been reported and added.
  Increase(kTotalPlayedLevelCount, 1 + retries);
  Settings::SetInt(kRetryCount, 0);
}

float CompleteAnimationSeconds() {
  switch (Tessary::UI().LevelCompleteAnimation) {
    case UIModule::LevelCompleteAnim::PostIt: return 3.5f;
    case UIModule::LevelCompleteAnim::LevelCompleteText: return 2.5f;
    default: return 1.5f;
  }
}

void IncrementActiveLevel() {
  // The setting under the game's own name counts its finished levels. It has to be raised before
  // MoveToNextGame, after which GetLevelManager answers for a different game.
  Increase(GetLevelManager().name);
  MoveToNextGame();
  Settings::SetInt(kLastGameIndex, State().gameTypeIndex);
  Increase(kCompletedLevelCount);
  Settings::Save();
}

Routine LevelTimer() {
  float counted = Time::SinceSceneLoad();
  Settings::SetInt(kTotalTime, 1);
  co_await Wait(1);
  // The finished mark ends the loop, so whoever reports a result need not stop the timer.
  while (Settings::GetInt(kLevelFinished) != 1) {
    if (Time::SinceSceneLoad() - counted >= 1) {
      Increase(kTotalTime);
      counted = Time::SinceSceneLoad();
    }
    co_await NextFrame();
  }
}

Routine ShowCallout() {
  co_await WaitReal(0.15f);
  co_await WaitFrames(2);
  Tessary::UI().Show(UIElementType::CalloutText);
  // Runs on real time, so a changed time scale does not stretch it. A touch at 0.3 seconds is
  // ignored, one at 0.8 closes the callout, and at 1.5 it goes by itself.
  for (float shown = Time::RealDelta(); shown < kCalloutLongest; shown += Time::RealDelta()) {
    if (shown >= kCalloutShortest && Input::Pressed()) break;
    co_await NextFrame();
  }
  Tessary::UI().Hide(UIElementType::CalloutText);
}

void OnSceneChanged() {
  UIModule& ui = Tessary::UI();
  ui.SetCurrentLevelLabel(fmt::format("DAY {}", GetProgress() + 1));
  // The scene at index 0 holds no level, so it only gets the label.
  if (Scenes::ActiveIndex() == 0) return;

  Sequencer& state = State();
  // Must be cleared before the "game_closed" report below, which is skipped while this is true, as
  // it is at launch.
  state.analyticsSentForCurrentLevel = false;
  // A retry continues the same play, so it reports neither an abandoned level nor a new start.
  if (!state.playerRetried) {
    // With no stored mark, a first session has nothing left open, while a later one is taken to
    // have left a level.
    if (Settings::GetInt(kLevelStarted, WexaAnalytics::Instance().IsFirstSession() ? 0 : 1) == 1) {
      LogInfo("LEVEL FINISH FAIL");
      LogLevelFailedAnalytics("game_closed");
    }
    LogInfo("LEVEL STARTED");
    ReportStart();
  }

  state.levelTimer.Stop();
  // Follows the report above, which needs the old mark to tell whether the previous level had
  // ended. The new timer also comes after it, since it resets the played time that the report
  // sends.
  Settings::SetInt(kLevelFinished, 0);
  state.levelTimer = Tessary::Instance->StartRoutine(LevelTimer());
  // Saved at once, so that if the process ends during play the next run finds the level still
  // open.
  Settings::SetInt(kLevelStarted, 1);
  Settings::Save();

  state.callout.Stop();
  ui.SetPostItLabel(GetLevelManager().CalloutText());
  if (GetLevelManager().ShowCallout()) state.callout = ui.StartRoutine(ShowCallout());
}

}  // namespace

void Init() { Scenes::OnChanged() += OnSceneChanged; }

FeatureFlags& Flags() { return State().flags; }

std::vector<GameType>& GameTypes() { return State().order; }

// The index may come from a longer order of an earlier run, hence the remainder.
GameType GetActiveGame() { return GameTypes()[State().gameTypeIndex % GameTypes().size()]; }

int GetActiveLevel() {
  if (State().forceLevelIndex != -1) return std::exchange(State().forceLevelIndex, -1);
  // Levels repeat once a game has been played through: 7 finished in a game of 5 gives index 2.
  return std::max(Settings::GetInt(GetLevelManager().name), 0) % GetLevelManager().LevelCount();
}

void SetForceLevelIndex(int level) { State().forceLevelIndex = level; }

int GetProgress() { return Settings::GetInt(kCompletedLevelCount); }

std::string GetGameName(GameType type) {
  std::string name;
  for (const char letter : NameOf(type)) {
    // Each capital after the first character starts a new word, so "HairPainting" becomes
    // "hair_painting".
    if (std::isupper(letter) && !name.empty()) name += '_';
    name += static_cast<char>(std::tolower(letter));
  }
  return name;
}

void LevelRestarted() {
  // Tries each place in the order at most once, so it ends even if no scene can be loaded.
  for (size_t skipped = 0; skipped < GameTypes().size(); ++skipped) {
    const std::string scene = GetLevelManager().GetScene(GetActiveLevel());
    if (Scenes::IndexOf(scene) >= 0) {
      if (skipped > 0) {
        // Stores the place only after skipping, so the next run does not begin at the missing
        // scene again.
        Settings::SetInt(kLastGameIndex, State().gameTypeIndex);
        Settings::Save();
      }
      return Tessary::UI().FadeToScene(scene, kFadeSeconds);
    }
    LogError("Scene {} isn't added to Build Settings, skipping it...", scene);
    MoveToNextGame();
  }
  LogError("No scene of the level order is in the build.");
}

void LevelRetried() {
  Increase(kRetryCount);
  // Set before the reload, because OnSceneChanged reads it when the scene arrives.
  State().playerRetried = true;
  LevelRestarted();
}

void LevelCompleted(const std::string& reason) {
  if (!MarkLevelFinished()) return;
  if (!std::exchange(State().analyticsSentForCurrentLevel, true)) {
    LogInfo("{} LEVEL Complete REASON {}", reason, Settings::GetInt(kRetryCount));
    // Reported before the order moves on, while the active game, level and progress still describe
    // the level just played.
    ReportResult(LevelStatus::Success, reason, CompleteAnimationSeconds());
    Settings::SetInt(kTotalLevelNumber, TotalLevelNumber() + 1);
  }
  IncrementActiveLevel();
  LevelRestarted();
}

void LogLevelFailedAnalytics(const std::string& reason) {
  // The finished mark is tested first, so it is set even when the result has already been sent.
  if (!MarkLevelFinished() || State().analyticsSentForCurrentLevel) return;
  LogInfo("{} LEVEL FAILED REASON {}", reason, Settings::GetInt(kRetryCount));
  // A closed game is reported as the next level starts, and that level has its own result to come.
  State().analyticsSentForCurrentLevel = reason != "game_closed";
  ReportResult(LevelStatus::Fail, reason, kFailAnimationSeconds);
}

void ClearLevelStarted() {
  // ReportResult comes through here too, so a level whose result was sent is not taken for
  // abandoned at the next scene change.
  Settings::SetInt(kLevelStarted, 0);
  Settings::Save();
}

std::string GetRemoteValue(const std::string& key, const std::string& defaultValue) {
  return RemoteValueCache::Find(key).value_or(defaultValue);
}

int GetRemoteValue(const std::string& key, int defaultValue) {
  return ParseInt(GetRemoteValue(key, "")).value_or(defaultValue);
}

float GetRemoteValue(const std::string& key, float defaultValue) {
  return ParseFloat(GetRemoteValue(key, "")).value_or(defaultValue);
}

}  // namespace Hometide::GameMaster
