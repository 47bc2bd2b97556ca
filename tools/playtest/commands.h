#pragma once

#include <string>

#include "tools/playtest/options.h"

// Each command prints its result and returns how many errors were logged.
namespace Hometide::Playtest {

int List();
int Play(const std::string& game, int level, const Options& options);
int Days(int count, const Options& options);
/// Only the screens whose names begin with `prefix`.
int Screens(const std::filesystem::path& folder, const std::string& prefix, const Options& options);
/// Every game, if `game` is empty.
int Bench(const std::string& game, int level, const Options& options);

}  // namespace Hometide::Playtest
