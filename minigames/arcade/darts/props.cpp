/*
 * Draws the board, its numbers and its shadow from a level's list of areas, along with the dart
 * and the signs that help to aim it. The wall is at z 0 and the front of the board faces -z, so
 * whatever must show on top has the more negative z. Board and numbers take their depths from the
 * same function of an area's index, which keeps the two separate models layered in step.
 */
#include "minigames/arcade/darts/props.h"

#include "art/ui/sprites.h"

namespace Hometide::Dart {

using namespace Art;

namespace {

constexpr float kBumper = 0.05f;      // the tube radius of a round board's rim
constexpr float kHangerRise = 0.13f;  // from the top of the board to its peg

bool IsRound(BoardKind kind) {
  return kind == BoardKind::Target || kind == BoardKind::Planets || kind == BoardKind::Wheel;
}

/// How high it reaches above its middle.
float BoardTop(const Level& level) {
  float top = 0;
  for (const Area& area : level.areas) top = std::max(top, area.center.y + area.radius);
  // A round board of radius 0.5 gives 0.6, just over the rim's outer edge at 0.5875.
  return top + (IsRound(level.board) ? kBumper * 2 : 0);
}

Shape Disc(Vec2 center, float radius, float depth, Color color) {
  // The centre lies half the depth forward, so the back rests on the wall and the face is at
  // -depth.
  return Cylinder({center, -depth / 2}, radius, depth, color, 0.012f).Turned(kFaceUp);
}

Shape Hoop(Vec3 center, float radius, float thickness, Color color) {
  return Torus(center, radius, thickness, color).Turned(kFaceUp);
}

void AddBearFace(Model& board) {
  const float face = -AreaDepth(0);
  // The ears are shallower and wider than the areas laid over them, so they show as a darker edge.
  // Their place and size are repeated in the wall shadow, and their centres in the level's areas:
  // change them together.
  board.AddPair(Disc({0.37f, 0.33f}, 0.2f, 0.04f, Darker(kOak, 0.08f)), Finishes::kCloth)
      .AddPair(Ellipsoid({0.17f, 0.04f, face}, {0.045f, 0.058f, 0.015f}, kInk))
      .AddPair(Sphere({0.16f, 0.062f, face - 0.008f}, 0.015f, kWhite))
      .AddPair(Ellipsoid({0.3f, -0.11f, face}, {0.065f, 0.042f, 0.006f}, kBlush), Finishes::kMatte)
      .Add(Ellipsoid({0, -0.14f, face}, {0.075f, 0.05f, 0.04f}, kBrown));
}

void AddStars(Model& board) {
  constexpr Vec2 kStars[] = {{0.02f, 0.4f},  {-0.42f, -0.04f}, {0.42f, 0.02f},
                             {0.0f, -0.41f}, {0.05f, 0.24f},   {-0.26f, -0.03f}};
  // The stars lie on the first area's face and must keep clear of the planets, whose felt stands
  // further forward and would cover them.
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
  // The first two areas must exist. Each card lies 1 mm in front of its own felt, and the second
  // felt, 4 mm further out than the first, hides the middle of the first card.
  for (size_t i = 0; i < 2; ++i)
    board.Card(wedges, {0, 0, -AreaDepth(i) - 0.001f}, level.areas[i].radius * 2);
}

}  // namespace

// Depths run 0.05, 0.054, 0.058 and so on, so overlapping felts never share a plane and a later
// area covers an earlier one.
float AreaDepth(size_t index) { return 0.05f + 0.004f * index; }

Model Board(const Level& level) {
  Model board;
  if (IsRound(level.board)) {
    // A plump soft bumper round the felt, with a stitched seam.
    const float radius = level.areas[0].radius + kBumper * 0.75f;
    // The first area has to be the widest and centred on the board. If its radius is 0.5, the tube
    // runs from 0.4875 to 0.5875 and overlaps the felt's edge, leaving no gap.
    board.Add(Hoop({0, 0, -0.045f}, radius, kBumper, level.bumper), Finishes::kCloth)
        .Add(Hoop({0, 0, -0.045f - kBumper * 0.97f}, radius, 0.006f, Lighter(level.bumper, 0.55f)),
             Finishes::kCloth);
  }
  switch (level.board) {
    case BoardKind::Target: break;
    case BoardKind::Flower:
      for (const float side : {-1.0f, 1.0f})
        board.Add(
            Ellipsoid({side * 0.4f, side * 0.26f, -0.015f}, {0.22f, 0.1f, 0.02f}, kGreen).Turned({0, 0, 32}));
      break;
    case BoardKind::Bear: AddBearFace(board); break;
    case BoardKind::Planets: AddStars(board); break;
    case BoardKind::Wheel: AddSpokes(board, level); break;
  }
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    board.Add(Disc(area.center, area.radius, AreaDepth(i), area.color), Finishes::kCloth);
    if (area.score == 0) continue;
    if (level.board != BoardKind::Bear)
      board.Add(Hoop({area.center, 0.004f - AreaDepth(i)}, area.radius - 0.004f, 0.009f, kWhite));
  }
  // It hangs by a cord from a peg in the wall.
  const float top = BoardTop(level);
  const Vec3 peg{0, top + kHangerRise, -0.045f};
  // The cords end at about 0.957 of the top's height from the middle. With a top of 0.6 that is
  // 0.574, inside the bumper's tube, so their ends are buried in it.
  board.Add(Rod({0, peg.y, 0}, peg, 0.016f, kCream))
      .Add(Sphere(peg + kBack * 0.012f, 0.028f, level.bumper))
      .AddPair(
          Capsule(peg + Vec3(0.01f, -0.012f, 0.012f), {top * 0.42f, top * 0.86f, -0.04f}, 0.008f, kCream),
          Finishes::kCloth);
  return board.WithDetail(1.5f);
}

Model BoardNumbers(const Level& level) {
  Model numbers;
  for (size_t i = 0; i < level.areas.size(); ++i) {
    const Area& area = level.areas[i];
    if (area.score == 0) continue;
    // The length of this text also picks the type size on a badge: 96 for one digit, 78 for more.
    const std::string score = fmt::format("{:g}", area.score);
    // The white rims stand 5 mm proud of the felt, so 12 mm brings the numbers clear of them.
    const Vec3 place{area.center + area.labelOffset, -AreaDepth(i) - 0.012f};
    if (HasBadge(area)) {
      // A ring is too narrow for its number, which sits on a round badge that overlaps its edges. The
      // levels fan the badges of neighbouring rings out, so that each can be large enough to read.
      numbers.Card(Artwork(160, 160)
                       .Circle({80, 80}, 76, Lerp(area.color, kInk, 0.45f))
                       .Circle({80, 80}, 66, kWhite)
                       .Text(score, {80, 82}, score.size() > 1 ? 78 : 96, Lerp(area.color, kInk, 0.55f)),
                   place, area.badge);
    } else {
      numbers.Card(Artwork(160, 160).Text(score, {80, 80}, 92, kWhite, Lerp(area.color, kInk, 0.65f)), place,
                   area.printed);
    }
  }
  return numbers;
}

Model WallShadow(const Level& level) {
  // Light from the upper left casts it down and to the right, soft at its edge.
  constexpr float kSide = 1.6f;  // metres across the picture
  constexpr float kPixels = 256 / kSide;
  // Picture y grows downwards and is flipped: at 160 pixels to the metre, the point (0.5, 0.5)
  // lands on (208, 48).
  const auto toPicture = [&](Vec2 point) { return Vec2(128 + point.x * kPixels, 128 - point.y * kPixels); };
  std::string blobs;
  const auto circle = [&](Vec2 center, float radius) {
    const Vec2 at = toPicture(center);
    blobs += fmt::format("<circle cx='{:.1f}' cy='{:.1f}' r='{:.1f}'/>", at.x, at.y, radius * kPixels);
  };
  for (const Area& area : level.areas) circle(area.center, area.radius);
  if (IsRound(level.board)) circle({0, 0}, level.areas[0].radius + kBumper * 1.7f);
  if (level.board == BoardKind::Bear)
    for (const float side : {-1.0f, 1.0f}) circle({side * 0.37f, 0.33f}, 0.2f);
  // Opacity and blur belong to the group, not to its circles, so overlapping areas merge into one
  // even shadow instead of darkening where they cross.
  const Artwork shadow = Artwork(256, 256).Svg(fmt::format(
      "<filter id='b' x='-1' y='-1' width='3' height='3'><feGaussianBlur stdDeviation='7'/></filter>"
      "<g fill='{}' opacity='.3' filter='url(#b)'>{}</g>",
      SvgColor(Hex(0x5E3048)), blobs));
  return Model(Finishes::kUnlit).Card(shadow, {0.05f, -0.07f, -0.002f}, kSide);
}

Model DartModel(Color color) {
  // Built along -y and turned at the end: a rubber sucker, a plastic shaft and three soft feathers.
  const Outline feather = Rounded(
      {{0.006f, -0.15f}, {0.045f, -0.19f}, {0.062f, -0.25f}, {0.05f, -0.29f}, {0.006f, -0.265f}}, 0.016f);
  Model dart;
  dart.Add(Lathe({{0.036f, 0.0f}, {0.033f, -0.01f}, {0.014f, -0.028f}, {0.011f, -0.04f}}, kRed, 0.006f),
           Finishes::kMatte)
      .Add(Lathe({{0.011f, -0.036f},
                  {0.011f, -0.1f},
                  {0.015f, -0.105f, color},
                  {0.015f, -0.125f, kWhite},
                  {0.011f, -0.13f},
                  {0.009f, -0.27f}},
                 kWhite, 0.004f));
  for (int i = 0; i < 3; ++i) {
    const Vec3 turn{0, 30.0f + i * 120, 0};
    dart.Add(Extrude(kZero, feather, 0.007f, i == 0 ? kYellow : color, 0.003f).Turned(turn), Finishes::kCloth)
        .Add(Capsule({0.012f, -0.165f, 0}, {0.05f, -0.27f, 0}, 0.0045f, kWhite).Turned(turn));
  }
  // The turn takes -y to -z: the sucker's tip stays at the origin and points along +z, with the
  // feathers trailing behind it.
  return dart.Turned({90, 0, 0}).WithDetail(0.9f);
}

Sprite DartIcon(Color color) {
  return Ui::SvgSprite(
      fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 96 96'>"
                  "<g transform='rotate(40 48 48)' stroke-linecap='round' stroke-linejoin='round'>"
                  "<path d='M36 4H60L54 14H42Z' fill='#F0353C' stroke='#F0353C' stroke-width='6'/>"
                  "<path d='M48 50L66 74V94L48 84L30 94V74Z' fill='{0}' stroke='{0}' stroke-width='6'/>"
                  "<path d='M48 50V82' stroke='#fff' stroke-width='4'/>"
                  "<path d='M48 16V50' stroke='#FFCB52' stroke-width='14'/></g></svg>",
                  SvgColor(color)),
      {96, 96});
}

Model Crosshair() {
  constexpr auto kMarks = "M64 22a42 42 0 1 0 .01 0M64 9v26M64 93v26M9 64h26M93 64h26M64 64h.01";
  // The same path is stroked twice, and white 9 wide over dark 17 leaves an outline of 4 on either
  // side. The circle's arc ends 0.01 beside its start, since SVG leaves out an arc whose ends
  // coincide.
  const Artwork sight =
      Artwork(128, 128).Svg(fmt::format("<path d='{0}' fill='none' stroke='{1}' stroke-width='17'/>"
                                        "<path d='{0}' fill='none' stroke='#fff' stroke-width='9'/>",
                                        kMarks, SvgColor(kInk)));
  return Model().Card(sight, {0, 0, -0.03f}, 0.2f);
}

Model HintArrow() {
  // The tip is the origin and the shaft rises above it, so the arrow's position is the very point
  // it marks.
  const Outline arrow{{0, 0},           {0.07f, 0.08f},   {0.028f, 0.08f}, {0.028f, 0.14f},
                      {-0.028f, 0.14f}, {-0.028f, 0.08f}, {-0.07f, 0.08f}};
  return Model(Extrude(kZero, Rounded(arrow, 0.01f), 0.025f, kWhite), Finishes::kEmissive);
}

}  // namespace Hometide::Dart
