/*
 * Draws the bird, its wing, the columns and the foreground tufts as pictures in the colours of a
 * level. Later shapes paint over earlier ones, so the order of the calls, and of the strings
 * joined for Svg, decides what shows. The column pictures share one size, 96 by 480, and take
 * their faces from DrawFace; Column picks among them. The scene stretches and flips them all
 * alike, so a new kind needs the same proportions and its tip at the top.
 */
#include "minigames/arcade/flappy/props.h"

namespace Hometide::Gameboy::Flappy {

using namespace Art;

Artwork Bird(Color color, const std::string& hat) {
  Artwork bird(160, 160);
  // Tail and beak come before the body, whose circle spans x 33 to 127 and so hides their inner
  // ends at 44 and 122.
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

namespace {

// `y` is the height of the eyes, and the mouth hangs 16 to 22 below it. Eyes at 30 and 66 lie
// evenly about 48, the middle of a column picture.
void DrawFace(Artwork& picture, float y) {
  picture.Line({{39, y + 16}, {48, y + 22}, {57, y + 16}}, 4, kInk);
  for (const float x : {30, 66}) DrawEye(picture, {x, y}, 7);
}

Artwork Crayon(Color color) {
  Artwork crayon(96, 480);
  // Barrel and wrapper end at y 502 and 496, beyond the picture's 480, so that no bottom edge
  // shows.
  crayon.Svg(Inked("path d='M16 66L38 10Q48 -2 58 10L80 66Z'", color) +
             Inked("rect x='6' y='62' width='84' height='440' rx='12'", color) +
             Inked("rect x='4' y='96' width='88' height='400' rx='5'", Lighter(color, 0.45f)));
  for (const float y : {116, 290})
    crayon.Line({{10, y}, {25, y + 10}, {40, y}, {56, y + 10}, {71, y}, {86, y + 10}}, 7, color);
  crayon.Line({{44, 20}, {32, 52}}, 6, Lighter(color, 0.6f)).Fill(StarOutline(22), {48, 244}, kWhite);
  DrawFace(crayon, 170);
  return crayon;
}

/// Its nose at the top, a stripe down the middle and a flower on the deck.
Artwork Surfboard(Color color) {
  Artwork board(96, 480);
  board.Svg(Inked("path d='M48 4Q92 50 88 170L88 500H8L8 170Q4 50 48 4Z'", Lighter(color, 0.35f)) +
            fmt::format("<path fill='{}' d='M40 30Q48 20 56 30L56 500H40Z'/>", SvgColor(color)));
  board.Line({{30, 60}, {20, 120}}, 6, kWhite).Emoji("🌺", {48, 300}, 44);
  DrawFace(board, 180);
  return board;
}

/// Rounded at the tip, with drips down its sides and a shine.
Artwork Icicle(Color color) {
  Artwork icicle(96, 480);
  icicle.Svg(
      Inked("path d='M48 6Q56 6 62 30L86 130Q90 150 88 170L88 500H8L8 170Q6 150 10 130L34 30Q40 6 48 6Z'",
            color) +
      fmt::format("<path fill='{}' d='M8 330Q20 360 30 330Q42 380 54 330Q66 350 76 330Q84 345 88 "
                  "330L88 500H8Z'/>",
                  SvgColor(kWhite)));
  icicle.Line({{40, 50}, {24, 140}, {22, 290}}, 7, Lighter(color, 0.7f));
  DrawFace(icicle, 200);
  return icicle;
}

/// A striped stick under a round sweet.
Artwork CandyCane(Color color) {
  Artwork cane(96, 480);
  std::string stripes;
  // A band is 24 high, climbs 40 from left to right and repeats every 48. The upper edge of the
  // first runs from 150 to 110 and that of the eighth from 486 to 446, which brings the stripes
  // down to the foot.
  for (int i = 0; i < 8; ++i)
    stripes += fmt::format("<path fill='{}' d='M8 {}L88 {}V{}L8 {}Z'/>", SvgColor(color), 150 + i * 48,
                           110 + i * 48, 134 + i * 48, 174 + i * 48);
  // The bands are wider than the stick, x 8 to 88 against 14 to 82, so the clip trims them. The
  // sweet comes last and covers the stick's top, since its circle reaches down to 106.
  cane.Svg("<clipPath id='c'><rect x='14' y='100' width='68' height='400' rx='10'/></clipPath>" +
           Inked("rect x='14' y='100' width='68' height='400' rx='10'", kWhite) + "<g clip-path='url(#c)'>" +
           stripes + "</g>" + Inked("circle cx='48' cy='60' r='46'", color));
  cane.Fill(StarOutline(26, 5, 0.5f), {48, 60}, Lighter(color, 0.6f)).Line({{22, 44}, {30, 28}}, 6, kWhite);
  DrawFace(cane, 200);
  return cane;
}

/// Nose cone at the top, a porthole and a band.
Artwork Rocket(Color color) {
  Artwork rocket(96, 480);
  rocket.Svg(Inked("path d='M48 4Q90 40 88 150L88 500H8L8 150Q6 40 48 4Z'", kCream) +
             Inked("path d='M48 4Q82 32 86 100H10Q14 32 48 4Z'", color) +
             Inked("rect x='8' y='360' width='80' height='30'", color));
  rocket.Circle({48, 132}, 19, Darker(color, 0.3f)).Circle({48, 132}, 13, Hex(0x9FDCFF));
  rocket.Line({{41, 128}, {47, 122}}, 4, kWhite).Line({{30, 40}, {22, 80}}, 6, Lighter(color, 0.6f));
  DrawFace(rocket, 190);
  return rocket;
}

}  // namespace

Artwork Column(ColumnKind kind, Color color) {
  switch (kind) {
    case ColumnKind::Surfboard: return Surfboard(color);
    case ColumnKind::Icicle: return Icicle(color);
    case ColumnKind::CandyCane: return CandyCane(color);
    case ColumnKind::Rocket: return Rocket(color);
    // Falls to the return below, which also draws a crayon for a kind without a case.
    case ColumnKind::Crayon: break;
  }
  return Crayon(color);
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
