/*
 * Times a level of one game, or of every playable game in turn, and prints a line of JSON for
 * each. Measure steps a Run until its Referee sees the level, times the loading frames, then steps
 * and draws until there is a result or the time is up.
 */
#include "app/playable_games.h"
#include "engine/core/time.h"
#include "tools/playtest/commands.h"
#include "tools/playtest/memory.h"
#include "tools/playtest/referee.h"
#include "tools/playtest/run.h"

namespace Hometide::Playtest {
namespace {

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, since it sorts. The index rounds down: of 200 samples the 99th percentile is
// number 197, counted from 0.
double Percentile(std::vector<double> samples, size_t percent) {
  std::ranges::sort(samples);
  return samples.empty() ? 0 : samples[(samples.size() - 1) * percent / 100];
}

void Measure(const std::string& game, int level, const Options& options) {
  // A level is created and first drawn behind the fade. What those frames take beyond ordinary ones is
  // loading.
  constexpr int kLoadingFrames = 5;

  // Must come before the run, or the peak of the game measured before would count here.
  ResetPeakMemory();
  Run run(options);
  StartAtLevel(game, level);
  const Referee referee(run.hand, options.player, options.seed, game);
  run.Step(DrawAndFinish);
  double load = 0;
  // Overwrites the time at each step, so what remains is the step in which the level appeared.
  while (!referee.InLevel() && Time::RealNow() < Run::kLongestStartUp)
    load = Milliseconds([&] { run.Step(); });
  for (int frame = 0; frame < kLoadingFrames; ++frame) load += Milliseconds([&] { run.Step(DrawAndFinish); });

  std::vector<double> frames;
  std::vector<double> updates;
  while (referee.Outcome() == Result::None && referee.Seconds() < options.seconds) {
    double drawing = 0;
    // The inner timing lets drawing be taken out: a 12 ms frame with 9 ms of drawing has 3 ms of
    // update.
    frames.push_back(Milliseconds([&] { run.Step([&] { drawing = Milliseconds(DrawAndFinish); }); }));
    updates.push_back(frames.back() - drawing);
  }
  // With 300 ms measured and a median of 12 ms, five ordinary frames are 60 ms and loading is 240
  // ms.
  load -= kLoadingFrames * Percentile(frames, 50);
  fmt::print(
      R"({{"name": "{}", "frame_ms": {:.1f}, "frame_p99_ms": {:.1f}, "update_ms": {:.2f}, "load_ms": {:.0f}, )"
      R"("peak_mb": {}}})"
      "\n",
      game, Percentile(frames, 50), Percentile(frames, 99), Percentile(updates, 50), load, PeakMegabytes());
  std::fflush(stdout);
}

}  // namespace

int Bench(const std::string& game, int level, const Options& options) {
  const ErrorCounter errors;
  for (const PlayableGame& each :
       game.empty() ? PlayableGames() : std::vector{FindPlayableGame(game, level)}) {
    Measure(each.name, level, options);
  }
  return errors.Count();
}

}  // namespace Hometide::Playtest
