#pragma once

#include <optional>
#include <vector>

#include "art/art.h"
#include "art/family/look.h"

namespace Hometide::MakeItPerfect {

/// How a thing is out of place.
struct Disorder {
  Vec3 offset{0};
  Vec3 euler{0};
  float hop = 0;  ///< How high it lifts on its way back, to clear its neighbours.
};

struct Thing {
  Art::Model model;
  Vec3 position;  ///< When it is straight.
  std::optional<Disorder> disorder = {};
  Vec3 euler{0};  ///< Likewise.
};

struct Onlooker {
  Art::Look look;
  Vec3 position;  ///< Of the feet, or of the seat.
  float yaw = 180;
  bool seated = false;
};

struct Level {
  Art::View view;
  Art::Model backdrop;
  std::vector<Thing> things = {};
  std::optional<Onlooker> onlooker = {};
};

/// Each entry lays out one level.
const std::vector<Level (*)()>& Levels();

}  // namespace Hometide::MakeItPerfect
