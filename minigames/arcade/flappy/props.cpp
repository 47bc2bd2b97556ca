#include "minigames/arcade/flappy/props.h"

namespace Hometide::Gameboy::Flappy {

using namespace Art;

Artwork Bird(Color color, const std::string& hat) {
  Artwork bird(160, 160);
  bird.Svg(Inked("path d='M44 92L10 68Q4 84 16 90Q6 102 20 108L44 108Z'", Darker(color, 0.1f)) +
           Inked("path d='M122 78L152 90L122 102Z'", kOrange) + Inked("circle cx='80' cy='92' r='47'", color))
      .Fill(EllipseOutline({27, 17}), {88, 117}, Lighter(color, 0.65f))
      .Circle({100, 99}, 8, kBlush)
      .Circle({103, 77}, 15, kWhite)
      .Emoji(hat, {76, 30}, 50);
  DrawEye(bird, {106, 77}, 10);
  return bird;
}

Artwork Wing(Color color) {
  return Artwork(64, 48).Svg(
      Inked("path d='M58 22Q56 4 34 6L6 8Q4 20 14 22Q10 34 24 33Q54 54 58 22Z'", Lighter(color)));
}

Artwork Crayon(Color color) {
  Artwork crayon(96, 480);
  crayon.Svg(Inked("path d='M16 66L38 10Q48 -2 58 10L80 66Z'", color) +
             Inked("rect x='6' y='62' width='84' height='440' rx='12'", color) +
             Inked("rect x='4' y='96' width='88' height='400' rx='5'", Lighter(color, 0.45f)));
  for (const float y : {116, 290})
    crayon.Line({{10, y}, {25, y + 10}, {40, y}, {56, y + 10}, {71, y}, {86, y + 10}}, 7, color);
  crayon.Line({{44, 20}, {32, 52}}, 6, Lighter(color, 0.6f))
      .Line({{39, 186}, {48, 192}, {57, 186}}, 4, kInk)
      .Fill(StarOutline(22), {48, 244}, kWhite);
  for (const float x : {30, 66}) DrawEye(crayon, {x, 170}, 7);
  return crayon;
}

Artwork Verge(const Land& land) {
  const Color leaves = Darker(land.turf, 0.15f);
  return Artwork(256, 96)
      .Circle({50, 92}, 38, leaves)
      .Circle({104, 84}, 48, leaves)
      .Circle({158, 96}, 36, leaves)
      .Emoji(land.flower, {104, 56}, 40);
}

}  // namespace Hometide::Gameboy::Flappy
