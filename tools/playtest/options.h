/*
 * Carries the command line's choices from Main to the commands, with the defaults for options that
 * are left out.
 */
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/math.h"

namespace Hometide::Playtest {

enum class PlayerKind { Win, Lose, Idle, Random };

/// The command line's options.
struct Options {
  PlayerKind player = PlayerKind::Win;
  std::filesystem::path record;
  std::filesystem::path touches;
  uint64_t seed = 1;
  float seconds = 180;
  Vec2i size{540, 960};
  // While this is empty, no pictures are taken.
  std::filesystem::path shots;
  float shotInterval = 2;  // seconds between pictures
  std::filesystem::path data;
  bool realTime = false;
};

}  // namespace Hometide::Playtest
