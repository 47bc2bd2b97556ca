/*
 * Parses the command line and runs one command. Main binds options and arguments to local
 * variables, parses, then calls the command that was named. The exit status is 0 for help or a run
 * without errors, 1 for logged errors or a failure, and 2 for wrong usage.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "tools/playtest/commands.h"

namespace Hometide::Playtest {
namespace {

constexpr int kLargestSide = 8192;  // Pixels.

Vec2i ParseSize(const std::string& text) {
  Vec2i size{0};
  char cross = 0;
  std::istringstream words(text);
  // Reading 540x960 gives 540, the letter and 960, and reaches the end of the text. Trailing
  // characters, as in 540x960px, leave eof unset, and a missing or overflowing number fails the
  // stream.
  const bool parsed = words >> size.x >> cross >> size.y && cross == 'x' && words.eof();
  if (!parsed || std::min(size.x, size.y) < 16 || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
  }
  return size;
}

void AddOptions(CLI::App& cli, Options& options) {
  // Static because the callbacks run in cli.parse, after this function has returned.
  static const std::map<std::string, PlayerKind> kPlayers{{"win", PlayerKind::Win},
                                                          {"lose", PlayerKind::Lose},
                                                          {"idle", PlayerKind::Idle},
                                                          {"random", PlayerKind::Random}};
  // The check runs before the callback, so at() finds the name.
  cli.add_option_function<std::string>(
         "--player", [&](const std::string& name) { options.player = kPlayers.at(name); }, "Who plays (win)")
      ->check(CLI::IsMember(kPlayers));
  cli.add_option("--record", options.record, "Write the touches to this file");
  cli.add_option("--touches", options.touches, "Play the touches of this file");
  cli.add_option("--seed", options.seed, "The random seed (1)");
  cli.add_option("--seconds", options.seconds, "A level's limit in game seconds (180)")
      ->check(CLI::PositiveNumber);
  cli.add_option_function<std::string>(
      "--size", [&](const std::string& text) { options.size = ParseSize(text); },
      "The screen, WxH (540x960)");
  cli.add_option("--shots", options.shots, "Write pictures to this folder");
  cli.add_option("--shot-every", options.shotInterval, "Game seconds between pictures (2)")
      ->check(CLI::PositiveNumber);
  cli.add_option("--data", options.data, "Use this data folder");
  cli.add_flag("--real-time", options.realTime, "Pace frames by the wall clock");
  cli.add_flag_callback("--verbose", [] { SetPrintedLogSeverity(LogSeverity::Info); }, "Print the whole log");
}

int Main(int argc, char** argv) {
  // Set before parsing, so that --verbose can still override it.
  SetPrintedLogSeverity(LogSeverity::Warning);
  Options options;
  std::string name;
  std::filesystem::path folder;
  // Several subcommands share these variables, as one command runs at a time. Left at their
  // defaults, they make bench time level 0 of every game.
  int number = 0;

  CLI::App cli("Plays Hometide with a virtual clock, no window and a scripted player.", "playtest");
  // Requires exactly one subcommand. Fallthrough lets the shared options follow it, as in days 3
  // --seed 7. Subcommands inherit the setting when they are added, so it must come before them.
  cli.require_subcommand(1)->fallthrough();
  AddOptions(cli, options);
  auto* list = cli.add_subcommand("list", "Print every level in the build");
  auto* play = cli.add_subcommand("play", "NAME LEVEL: play one level to its result screen");
  play->add_option("NAME", name)->required();
  play->add_option("LEVEL", number)->required()->check(CLI::NonNegativeNumber);
  auto* days = cli.add_subcommand("days", "N: start as a player does and win N levels in a row");
  days->add_option("N", number)->required()->check(CLI::NonNegativeNumber);
  auto* screens =
      cli.add_subcommand("screens", "DIR [PREFIX]: write a picture of each screen that is not a level");
  screens->add_option("DIR", folder)->required();
  screens->add_option("PREFIX", name);
  auto* bench =
      cli.add_subcommand("bench", "[NAME [LEVEL]]: time a level (0) of each game, drawing every frame");
  bench->add_option("NAME", name);
  bench->add_option("LEVEL", number)->check(CLI::NonNegativeNumber);

  const auto usage = [&cli](const char* problem) {
    // Forgets the chosen subcommand, so that help() describes the whole program and not that
    // subcommand alone.
    cli.clear();
    fmt::print(stderr, "{}\n\n{}", problem, cli.help());
    return 2;
  };
  try {
    cli.parse(argc, argv);
    const int errors = *list      ? List()
                       : *play    ? Play(name, number, options)
                       : *days    ? Days(number, options)
                       : *screens ? Screens(folder, name, options)
                                  : Bench(name, number, options);
    // Folds the count to 1, since an exit status keeps its low eight bits and 256 errors would
    // read as 0.
    return errors == 0 ? 0 : 1;
  } catch (const CLI::Success& help) {
    // Success derives from ParseError, so it must be caught first; --help ends here.
    return cli.exit(help);
  } catch (const CLI::ParseError& error) {
    return usage(error.what());
  } catch (const std::invalid_argument& error) {
    return usage(error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "playtest: {}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace Hometide::Playtest

int main(int argc, char** argv) { return Hometide::Playtest::Main(argc, argv); }
