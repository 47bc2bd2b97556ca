/*
 * Runs a pipe round a rectangle, starting and ending midway along one side so that all four
 * corners are bends.
 */
#include "art/modelling/piping.h"

namespace Hometide::Art {

Shape Piping(Vec2 size, float y, float radius, Color color, float corner) {
  const Vec2 half = size / 2.0f;
  return Pipe({{0, y, half.y},
               {half.x, y, half.y},
               {half.x, y, -half.y},
               {-half.x, y, -half.y},
               {-half.x, y, half.y},
               {0, y, half.y}},
              radius, color, corner);
}

}  // namespace Hometide::Art
