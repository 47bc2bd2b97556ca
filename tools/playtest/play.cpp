/*
 * Lists the playable levels, and plays one until there is a result or the time is up. Play starts
 * the level, steps until the referee sees it, takes pictures when they fall due, gives the result
 * screen time to appear and prints a line of JSON.
 */
#include "app/playable_games.h"
#include "tools/playtest/album.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/referee.h"
#include "tools/playtest/run.h"

namespace Hometide::Playtest {
namespace {

constexpr float kFirstShot = 0.5f;  // Seconds into the level: just after the fade.
constexpr int kFramesToShowResult = 45;

}  // namespace

int List() {
  for (const PlayableGame& game : PlayableGames()) {
    for (int level = 0; level < game.levelCount; ++level) fmt::print("{} {}\n", game.name, level);
  }
  return 0;
}

int Play(const std::string& game, int level, const Options& options) {
  const ErrorCounter errors;
  Result result = Result::None;
  float seconds = 0;
  {
    std::optional<Album> album;
    if (!options.shots.empty()) album.emplace(options.shots);
    Run run(options);
    StartAtLevel(game, level);
    const Referee referee(run.hand, run.IsReplay() ? PlayerKind::Idle : options.player, options.seed, game);
    run.StepUntilLevel(referee);

    for (int shots = 0; referee.Outcome() == Result::None && referee.Seconds() < options.seconds;) {
      // With the default interval, pictures fall due at 0.5, 2.5 and 4.5 seconds. The count rises
      // while a picture is taken, which moves the next due time on.
      const bool due =
          album && referee.Seconds() >= kFirstShot + options.shotInterval * static_cast<float>(shots);
      due ? run.Step([&] { album->Take(fmt::format("{:03}", shots++)); }) : run.Step();
    }
    // Copied out, as the referee is gone when the result is printed. The result stays None when
    // time runs out.
    result = referee.Outcome();
    seconds = referee.Seconds();

    for (int frame = 0; frame < kFramesToShowResult; ++frame) run.Step();
    if (album) {
      run.Step([&] { album->Take("result"); });
      album->WriteSheet();
    }
    run.SaveRecording();
  }
  // Indexed by the value of Result, so the order must match the enum's.
  constexpr const char* kResults[] = {"none", "win", "lose"};
  fmt::print("{{\"result\": \"{}\", \"seconds\": {:.1f}, \"errors\": {}}}\n",
             kResults[static_cast<int>(result)], seconds, errors.Count());
  return errors.Count();
}

}  // namespace Hometide::Playtest
