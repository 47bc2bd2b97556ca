#include "minigames/arcade/racer/props.h"

namespace Hometide::Gameboy::Racer {

using namespace Art;

namespace {

Artwork Wheels() {
  Artwork picture(112, 176);
  for (const float x : {16, 96}) {
    for (const float y : {46, 134}) picture.Rectangle({x, y}, {24, 38}, kInk, 9);
  }
  return picture;
}

}  // namespace

Artwork RacingCar(Color color) {
  return Wheels()
      .Svg(Inked("path d='M56 5Q88 5 88 48Q100 100 88 156H24Q12 100 24 48Q24 5 56 5Z'", color))
      .Rectangle({56, 80}, {18, 144}, kWhite)
      .Svg(Inked("rect x='32' y='62' width='48' height='62' rx='22'", kSky) +
           Inked("circle cx='40' cy='92' r='8'", kOak) + Inked("circle cx='72' cy='92' r='8'", kOak) +
           Inked("circle cx='56' cy='103' r='17'", kOak) +
           Inked("rect x='10' y='150' width='92' height='20' rx='8'", kYellow))
      .Circle({37, 25}, 7, kButter)
      .Circle({75, 25}, 7, kButter);
}

Artwork WreckedCar(Color color) { return RacingCar(Darker(color, 0.4f)).Emoji("💫", {56, 70}, 90); }

Artwork Van(Color color, const std::string& load) {
  return Wheels()
      .Svg(Inked("rect x='14' y='8' width='84' height='160' rx='28'", color) +
           Inked("path d='M26 44Q56 28 86 44L82 62H30Z'", kSky))
      .Rectangle({56, 110}, {64, 80}, Lighter(color, 0.7f), 14)
      .Rectangle({32, 160}, {16, 7}, kRed, 3)
      .Rectangle({80, 160}, {16, 7}, kRed, 3)
      .Emoji(load, {56, 110}, 54);
}

Artwork Road(const Land& land, Color surface) {
  constexpr float kSize = 576;
  constexpr float kMiddle = kSize / 2;
  constexpr float kLane = 85;
  Artwork road(kSize, kSize, Lighter(land.turf, 0.15f));
  road.Rectangle(Vec2(kMiddle), {4 * kLane + 12, kSize}, surface);
  for (int i = 0; i < 12; ++i) {
    const float y = 48.0f * i + 24;
    for (const float side : {-1.0f, 1.0f})
      road.Rectangle({kMiddle + side * (2 * kLane + 12), y}, {16, 48}, i % 2 == 0 ? kCream : kPink);
    if (i % 2 == 1) continue;
    for (const float line : {-kLane, 0.0f, kLane})
      road.Rectangle({kMiddle + line, y}, {6, 44}, Lighter(surface, 0.6f), 3);
  }
  for (const Vec2 at : {Vec2(52, 90), Vec2(524, 230), Vec2(52, 390), Vec2(524, 510)}) {
    road.Fill(EllipseOutline({34, 12}), at + Vec2(0, 36), Darker(land.turf, 0.1f))
        .Emoji(land.tree, at, 80)
        .Emoji(land.flower, {kSize - at.x, at.y}, 34);
  }
  return road;
}

}  // namespace Hometide::Gameboy::Racer
