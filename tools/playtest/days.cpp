/*
 * Starts the game as a player would and plays levels in a row, while a side routine taps prompts
 * away. A day counts as won when the game's progress changes; a loss or the time limit logs an
 * error and ends the loop. The recording is saved either way, and a line of JSON gives the days
 * won.
 */
#include "app/content.h"
#include "app/playable_games.h"
#include "engine/canvas/button.h"
#include "engine/scene/find.h"
#include "shell/game_master.h"
#include "tools/playtest/album.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/memory.h"
#include "tools/playtest/referee.h"
#include "tools/playtest/run.h"

namespace Hometide::Playtest {
namespace {

/// The buttons that get a player past the consent window, the rating prompt and an advertisement.
constexpr std::string_view kWaysOn[] = {"Accept", "No", "Close"};
/// Seconds into a level at which one frame is drawn, so that its meshes and textures count in the memory.
constexpr float kLookAt = 1;

// Never finishes by itself, and shares the hand with the level's player.
Routine GetPastPrompts(Hand& hand) {
  for (;; co_await WaitReal(0.5f)) {
    for (const std::string_view name : kWaysOn) {
      if (const Object* button = FindObject(name)) co_await hand.Tap(OnScreen(*button));
    }
  }
}

}  // namespace

int Days(int count, const Options& options) {
  const ErrorCounter errors;
  int days = 0;
  {
    std::optional<Album> album;
    if (!options.shots.empty()) album.emplace(options.shots);
    Run run(options);
    App().Start(GameContent());
    // A replay brings its own touches, so the referee's player stays idle.
    const Referee referee(run.hand, run.IsReplay() ? PlayerKind::Idle : options.player, options.seed);
    RunRoutine(&referee, GetPastPrompts(run.hand));
    run.StepUntilLevel(referee);

    for (; days < count; ++days) {
      const int progress = GameMaster::GetProgress();
      const std::string game = ActiveGameName();
      const auto goesOn = [&] {
        return referee.Outcome() != Result::Lose && referee.Seconds() < options.seconds;
      };
      while (referee.Seconds() < kLookAt) run.Step();
      run.Step([&] { album ? album->Take(fmt::format("day_{:03}", progress + 1)) : DrawAndFinish(); });
      while (GameMaster::GetProgress() == progress && goesOn()) run.Step();
      // The day isn't counted on this way out: failing on the third reports 2.
      if (GameMaster::GetProgress() == progress) {
        LogError("Day {}, {}, was not won.", progress + 1, game);
        break;
      }
      // Waits until the referee has seen another level. Part of the limit is already used up by
      // the level just won, so it is doubled here. If no level comes, the next pass of the loop
      // logs the failure.
      for (const int level = referee.LevelsSeen();
           referee.LevelsSeen() == level && referee.Seconds() < 2 * options.seconds;)
        run.Step();
    }
    if (album) album->WriteSheet();
    run.SaveRecording();
  }
  fmt::print("{{\"days\": {}, \"errors\": {}, \"peak_mb\": {}}}\n", days, errors.Count(), PeakMegabytes());
  return errors.Count();
}

}  // namespace Hometide::Playtest
