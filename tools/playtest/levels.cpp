/*
 * Serves a build without games: List prints nothing and succeeds, while Play and Days throw
 * std::invalid_argument, which Main answers with the usage text.
 */
#include "tools/playtest/commands.h"

namespace Hometide::Playtest {

int List() { return 0; }

int Play(const std::string& game, int, const Options&) {
  throw std::invalid_argument("No game is called " + game);
}

int Days(int, const Options&) { throw std::invalid_argument("There are no games yet."); }

int Bench(const std::string&, const Options&) { return 0; }

}  // namespace Hometide::Playtest
