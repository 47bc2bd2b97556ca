#include "minigames/arcade/darts/props.h"

#include "art/ui/sprites.h"

namespace Hometide::Dart {

using namespace Art;

namespace {

Shape Disc(Vec2 center, float radius, float depth, Color color) {
  return Cylinder({center, -depth / 2}, radius, depth, color, 0.012f).Turned(kFaceUp);
}

Shape Hoop(Vec3 center, float radius, float thickness, Color color) {
  return Torus(center, radius, thickness, color).Turned(kFaceUp);
}

void AddBearFace(Model& board) {
  const float face = -AreaDepth(0);
  board.AddPair(Disc({0.37f, 0.33f}, 0.2f, 0.04f, Darker(kOak, 0.08f)), Finishes::kCloth)
      .AddPair(Ellipsoid({0.17f, 0.04f, face}, {0.045f, 0.058f, 0.015f}, kInk))
      .AddPair(Sphere({0.16f, 0.062f, face - 0.008f}, 0.015f, kWhite))
      .AddPair(Ellipsoid({0.3f, -0.11f, face}, {0.065f, 0.042f, 0.006f}, kBlush), Finishes::kMatte)
      .Add(Ellipsoid({0, -0.14f, face}, {0.075f, 0.05f, 0.04f}, kBrown));
}

void AddStars(Model& board) {
  constexpr Vec2 kStars[] = {{0.02f, 0.4f},  {-0.42f, -0.04f}, {0.42f, 0.02f},
                             {0.0f, -0.41f}, {0.05f, 0.24f},   {-0.26f, -0.03f}};
  for (size_t i = 0; i < std::size(kStars); ++i)
    board.Add(Extrude({kStars[i], -AreaDepth(0)}, StarOutline(i < 4 ? 0.045f : 0.025f), 0.012f, kYellow));
}

void AddSpokes(Model& board, const Level& level) {
  Artwork wedges(256, 256);
  for (int i = 0; i < 7; ++i) {
    wedges.Svg(
        fmt::format("<path d='M128 128L100 3A128 128 0 0 1 156 3Z' fill='#fff' opacity='.35' "
                    "transform='rotate({} 128 128)'/>",
                    i * 360.0f / 7));
  }
  for (size_t i = 0; i < 2; ++i)
    board.Card(wedges, {0, 0, -AreaDepth(i) - 0.001f}, level.areas[i].radius * 2);
}

}  // namespace

float AreaDepth(size_t index) { return 0.05f + 0.004f * index; }

Model Board(const Level& level) {
  Model board;
  const auto addFrame = [&](Color color) {
    board.Add(Hoop({0, 0, -0.04f}, level.areas[0].radius + 0.025f, 0.042f, color));
  };
  switch (level.board) {
    case BoardKind::Target: addFrame(kCream); break;
    case BoardKind::Flower:
      for (const float side : {-1.0f, 1.0f})
        board.Add(
            Ellipsoid({side * 0.4f, side * 0.26f, -0.015f}, {0.22f, 0.1f, 0.02f}, kGreen).Turned({0, 0, 32}));
      break;
    case BoardKind::Bear: AddBearFace(board); break;
    case BoardKind::Planets:
      addFrame(kYellow);
      AddStars(board);
      break;
    case BoardKind::Wheel:
      addFrame(kNavy);
      AddSpokes(board, level);
      break;
  }
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    board.Add(Disc(area.center, area.radius, AreaDepth(i), area.color), Finishes::kCloth);
    if (area.score == 0) continue;
    if (level.board != BoardKind::Bear)
      board.Add(Hoop({area.center, 0.004f - AreaDepth(i)}, area.radius - 0.004f, 0.009f, kWhite));
    const float size = Length(area.labelOffset) > 0.1f ? 0.17f : 0.24f;
    board.Card(Artwork(160, 160).Text(fmt::format("{:g}", area.score), {80, 80}, 92, kWhite,
                                      Lerp(area.color, kInk, 0.65f)),
               {area.center + area.labelOffset, -AreaDepth(i) - 0.012f}, size);
  }
  return board.WithDetail(1.5f);
}

Model DartModel(Color color) {
  const Outline fins = Rounded(
      {{0, -0.15f}, {0.058f, -0.225f}, {0.05f, -0.275f}, {0, -0.25f}, {-0.05f, -0.275f}, {-0.058f, -0.225f}},
      0.012f);
  Model dart;
  dart.Add(Cone(kZero, {0, -0.05f, 0}, 0.002f, 0.006f, kSteel), Finishes::kMetal)
      .Add(Lathe({{0.006f, -0.04f},
                  {0.019f, -0.06f},
                  {0.019f, -0.08f, kWhite},
                  {0.018f, -0.095f, kGold},
                  {0.015f, -0.135f},
                  {0.008f, -0.15f, kWhite},
                  {0.007f, -0.25f}},
                 kGold));
  for (const float turn : {45.0f, 135.0f}) dart.Add(Extrude(kZero, fins, 0.008f, color).Turned({0, turn, 0}));
  return dart.Turned({90, 0, 0}).WithDetail(0.7f);
}

Sprite DartIcon(Color color) {
  return Ui::SvgSprite(
      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 96 96'>"
                  "<g transform='rotate(40 48 48)' stroke-linecap='round' stroke-linejoin='round'>"
                  "<path d='M48 -2V30' stroke='#7C86A2' stroke-width='6'/>"
                  "<path d='M48 50L66 74V94L48 84L30 94V74Z' fill='{0}' stroke='{0}' stroke-width='6'/>"
                  "<path d='M48 50V82' stroke='#fff' stroke-width='4'/>"
                  "<path d='M48 24V48' stroke='#FFB92E' stroke-width='18'/></g></svg>",
                  SvgColor(color)),
      {96, 96});
}

Model Crosshair() {
  constexpr auto kMarks = "M64 22a42 42 0 1 0 .01 0M64 9v26M64 93v26M9 64h26M93 64h26M64 64h.01";
  const Artwork sight =
      Artwork(128, 128).Svg(fmt::format("<path d='{0}' fill='none' stroke='{1}' stroke-width='17'/>"
                                        "<path d='{0}' fill='none' stroke='#fff' stroke-width='9'/>",
                                        kMarks, SvgColor(kInk)));
  return Model().Card(sight, {0, 0, -0.03f}, 0.2f);
}

Model HintArrow() {
  const Outline arrow{{0, 0},           {0.07f, 0.08f},   {0.028f, 0.08f}, {0.028f, 0.14f},
                      {-0.028f, 0.14f}, {-0.028f, 0.08f}, {-0.07f, 0.08f}};
  return Model(Extrude(kZero, Rounded(arrow, 0.01f), 0.025f, kWhite), Finishes::kEmissive);
}

}  // namespace Hometide::Dart
