#include "minigames/arcade/darts/levels.h"

#include "art/palette.h"

namespace Hometide::Dart {

using namespace Art;

namespace {

BezierPath FigureOfEight(float width, float height) {
  std::vector<Vec3> points;
  for (int i = 0; i < 16; ++i) {
    const float angle = i * kPi / 8;
    points.emplace_back(std::cos(angle) * width / 2, std::sin(2 * angle) * height / 2, 0);
  }
  return BezierPath::Smooth(points, true);
}

/// A point `radius` from the middle, `degrees` anticlockwise from the right.
Vec2 Ring(float radius, float degrees) {
  const float angle = degrees * kPi / 180;
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

/// The heart is worth least: the points lie in the petals, the best in every other one.
std::vector<Area> FlowerAreas() {
  std::vector<Area> areas{{{0, 0}, 0.2f, 5, kYellow}};
  for (int i = 0; i < 6; ++i) {
    const Vec2 outward{std::cos(i * kPi / 3), std::sin(i * kPi / 3)};
    areas.push_back(
        {outward * 0.345f, 0.172f, i % 2 ? 20.0f : 10.0f, i % 2 ? kPink : kViolet, outward * 0.01f});
  }
  return areas;
}

}  // namespace

const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{
      {.room = 0,
       .board = BoardKind::Target,
       .bumper = kPink,
       .dart = kViolet,
       .successScore = 40,
       .areas = {{{0, 0}, 0.5f, 5, kBlue, {0, -0.415f}},
                 {{0, 0}, 0.33f, 10, kYellow, {-0.188f, -0.157f}},
                 {{0, 0}, 0.16f, 20, kRed}},
       .path = BezierPath::Straight({{-0.58f, 0, 0}, {0.58f, 0, 0}}),
       .speed = 0.55f},
      {.room = 2,
       .board = BoardKind::Flower,
       .bumper = kOrange,
       .dart = kTeal,
       .successScore = 60,
       .areas = FlowerAreas(),
       .path = FigureOfEight(1.05f, 0.6f),
       .speed = 0.7f},
      {.room = 3,
       .board = BoardKind::Bear,
       .bumper = kRed,
       .dart = kBlue,
       .successScore = 70,
       .areas = {{{0, -0.05f}, 0.45f, 5, kOak, {0, 0.3f}},
                 {{0, -0.26f}, 0.18f, 10, kCream, {0, -0.04f}},
                 {{-0.37f, 0.33f}, 0.145f, 25, kPink},
                 {{0.37f, 0.33f}, 0.145f, 25, kPink}},
       .path = BezierPath::Smooth({{0, -0.3f, 0},
                                   {-0.33f, -0.05f, 0},
                                   {-0.37f, 0.35f, 0},
                                   {0, 0.44f, 0},
                                   {0.37f, 0.35f, 0},
                                   {0.33f, -0.05f, 0}},
                                  true),
       .speed = 0.8f},
      {.room = 1,
       .board = BoardKind::Planets,
       .bumper = kYellow,
       .dart = kRed,
       .successScore = 80,
       // The sun in the middle is worth least, and the two small planets most: the turning path
       // carries the crosshair past each in its turn.
       .areas = {{{0, 0}, 0.52f, 0, kNavy},
                 {{0, 0}, 0.145f, 10, kOrange, {0, -0.115f}, 0.17f},
                 {{-0.25f, 0.22f}, 0.14f, 15, kTeal},
                 {{0.25f, -0.22f}, 0.14f, 15, kViolet},
                 {{-0.24f, -0.25f}, 0.115f, 25, kGreen},
                 {{0.26f, 0.23f}, 0.115f, 25, kPink}},
       .path = BezierPath::Straight({{-0.48f, 0, 0}, {0.48f, 0, 0}}),
       .speed = 0.8f,
       .rotateSpeed = 28},
      {.room = 4,
       .board = BoardKind::Wheel,
       .bumper = kTeal,
       .dart = kOrange,
       .successScore = 120,
       // Four rings of even width, each number printed whole on its own ring, and no two of them on one
       // line out from the middle. The most is not in the middle but on two small gems where the outer rings
       // meet, low on either side: a dart's feathers stand up and out from where it sticks, and would stand
       // out over the rim from a gem near the top. The turning path brings each round in turn.
       .areas = {{{0, 0}, 0.52f, 5, kGreen, Ring(0.46f, 150), 0, 0.22f},
                 {{0, 0}, 0.4f, 10, kViolet, Ring(0.34f, 270), 0, 0.2f},
                 {{0, 0}, 0.28f, 15, kYellow, Ring(0.2175f, 90), 0, 0.2f},
                 {{0, 0}, 0.155f, 20, kRed},
                 {Ring(0.4f, 315), 0.105f, 40, kBlue, {0, 0}, 0, 0.22f},
                 {Ring(0.4f, 225), 0.105f, 40, kBlue, {0, 0}, 0, 0.22f}},
       .path = FigureOfEight(1.05f, 0.5f),
       .speed = 0.95f,
       .rotateSpeed = -35},
  };
  return levels;
}

}  // namespace Hometide::Dart
