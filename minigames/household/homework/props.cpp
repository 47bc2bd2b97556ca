/*
 * Builds the desk with its props, the chalkboard, and the paper, tiles, writing and gap of a
 * worksheet. Printed faces are drawn as artwork and then laid on simple shapes or cards. A smaller
 * z is nearer to the viewer: the desk's top lies behind the paper, and tiles and writing stand in
 * front of z = 0. The variant picks colours and props from short lists, wrapping round at their
 * ends.
 */
#include "minigames/household/homework/props.h"

#include <fmt/core.h>

#include <array>

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Homework {

using namespace Art;

namespace {

constexpr float kPixelsPerUnit = 600;
constexpr float kPaperDepth = 0.008f;

Artwork Page(const std::string& title, Color color, bool squared) {
  constexpr float kRuling = 36;
  const Vec2 size = kPaperSize * kPixelsPerUnit;
  const Color faint = Hex(0xDCEBF8);
  Artwork page(static_cast<int>(size.x), static_cast<int>(size.y), kWhite);
  // The rows start at 108 pixels, just below the title band, which is 96 high. The columns start
  // at the very top, so the band has to be drawn after them to cover their ends.
  for (float y = 3 * kRuling; y < size.y; y += kRuling) page.Line({{0, y}, {size.x, y}}, 2, faint);
  for (float x = kRuling; squared && x < size.x; x += kRuling) page.Line({{x, 0}, {x, size.y}}, 2, faint);
  return page.Rectangle({size.x / 2, 48}, {size.x, 96}, color)
      .Text(title, {size.x / 2, 52}, 50, kWhite, Darker(color, 0.4f));
}

/// A prop that is modelled lying on level ground, put on the desk.
Model Lying(const Model& prop, float yaw, float scale) {
  // The yaw comes before the tipping, while the prop's upright axis is still y, so it turns the
  // prop within the plane of the desk. Applied afterwards, it would swing the prop out of that
  // plane.
  return prop.Turned({0, yaw, 0}).Scaled(scale).Turned({-90, 0, 0});
}

/// Lying flat, with four rods of beads pushed to either end.
Model Abacus() {
  constexpr float kWidth = 0.3f;
  constexpr float kDepth = 0.22f;
  Model abacus(Finishes::kPlastic);
  for (const float x : {-kWidth / 2, kWidth / 2})
    abacus.Add(Box({x, 0.025f, 0}, {0.035f, 0.05f, kDepth + 0.03f}, kOak, 0.014f), Finishes::kWood);
  constexpr Color kBeads[] = {kRed, kYellow, kBlue, kGreen};
  for (int row = 0; row < 4; ++row) {
    const float z = (static_cast<float>(row) - 1.5f) * kDepth / 4;
    abacus.Add(Capsule({-kWidth / 2, 0.03f, z}, {kWidth / 2, 0.03f, z}, 0.005f, kCream));
    // Row 0 has three beads on the left and two on the right; each further row moves one across,
    // until row 3 has all five on the right.
    const int left = 3 - row;
    for (int bead = 0; bead < 5; ++bead) {
      // Left beads are placed from the left end and right ones back from the right end, 0.034
      // apart. In row 0 they stand at -0.11, -0.076 and -0.042, then at 0.076 and 0.11.
      const float x = bead < left ? -kWidth / 2 + 0.04f + static_cast<float>(bead) * 0.034f
                                  : kWidth / 2 - 0.04f - static_cast<float>(4 - bead) * 0.034f;
      abacus.Add(Ellipsoid({x, 0.03f, z}, {0.016f, 0.02f, 0.02f}, kBeads[row]));
    }
  }
  return abacus.WithDetail(0.6f);
}

}  // namespace

Model Desk(int variant, bool isMath) {
  constexpr float kLength = 2.2f;
  // Leaves 0.012 between the paper's back and the desk, where the blotter's front shows. A smaller
  // gap could bring the blotter through the paper.
  constexpr float kTop = kPaperDepth + 0.012f;
  const Theme& theme = RoomTheme(variant);
  const Color blotter = Lighter(theme.accent, 0.4f);
  // Each level's table is another one: pale woods for the desk, cloths of another weave for the sums.
  constexpr std::array kWoods{kPine, Hex(0xF2D2A9), Hex(0xE9C39A), Hex(0xF6DDBA), Hex(0xEDC9A4)};
  const Color cloth = Lighter(theme.accent, 0.25f);
  // The test for even variants comes first: for the sums, 0, 2 and 4 get the first gingham, 3 the
  // checks and 1 the other gingham. A variant of 6 would be gingham too, although it divides by 3.
  const Print top = !isMath            ? Tiled(Planks(kWoods[variant % kWoods.size()]), 1.1f, Mapping::Front)
                    : variant % 2 == 0 ? Tiled(Gingham(cloth, false), 0.22f, Mapping::Front)
                    : variant % 3 == 0 ? Tiled(Checks(kCream, Lighter(cloth, 0.35f)), 0.3f, Mapping::Front)
                                       : Tiled(Gingham(cloth, true), 0.26f, Mapping::Front);
  // The centre lies half a length below the far edge, so a change of kLength moves the near edge
  // alone. Half the thickness is added to kTop in the same way, to keep the surface at kTop.
  Model desk =
      Model().Add(Box({0, kDeskFarEdge - kLength / 2, kTop + 0.025f}, {2, kLength, 0.05f}, kWhite, 0.02f),
                  top, Finishes::kFloor);
  desk.Add(Lying(Props::Pencil(theme.accent), 82, 2.2f), {-0.2f, -0.7f, kTop});
  if (isMath) {
    // The cloth is the blotter: the page lies straight on it.
    // Counting blocks for the level's sums.
    constexpr std::array<std::array<const char*, 3>, 5> kBlocks{
        {{"1", "2", "3"}, {"4", "5", "6"}, {"+", "=", "7"}, {"−", "8", "9"}, {"×", "÷", "0"}}};
    // Variant 2, for example, puts out +, = and 7.
    const auto& blocks = kBlocks[variant % kBlocks.size()];
    // The abacus lies whole between the page's foot and the screen's lower edge, clear of the page.
    desk.Add(Lying(Props::Eraser(), -15, 2.2f), {0.07f, -0.72f, kTop})
        .Add(Lying(Abacus(), -6, 0.55f), {0.36f, -0.69f, kTop})
        .Add(Lying(Props::ToyBlock(kYellow, blocks[0]), 20, 0.9f), {-0.56f, 0.64f, kTop})
        .Add(Lying(Props::ToyBlock(kPink, blocks[1]), -10, 0.9f), {-0.43f, 0.66f, kTop})
        .Add(Lying(Props::ToyBlock(kBlue, blocks[2]), 12, 0.9f), {0.5f, 0.65f, kTop});
    return desk;
  }
  // The sums have returned by now, so the blotter, crayons and ruler belong to the words. The
  // blotter is 0.09 wider and 0.1 higher than the paper and sits 0.01 lower, which shows 0.045 at
  // each side, 0.04 above and 0.06 below.
  return desk.Add(Lying(Props::Eraser(), -15, 2.2f), {0.2f, -0.71f, kTop})
      .Add(Extrude({0, -0.01f, kTop}, RoundedRectOutline(kPaperSize + Vec2(0.09f, 0.1f), 0.06f), 0.02f,
                   kWhite),
           Tiled(Dots(blotter, Lighter(blotter, 0.4f)), 0.16f, Mapping::Front), Finishes::kFloor)
      .Add(Lying(Props::Crayon(kGreen), -60, 2), {0.42f, -0.73f, kTop})
      .Add(Lying(Props::Crayon(kRed), 84, 1.7f), {0.46f, 0.645f, kTop})
      .Add(Lying(Props::Crayon(kBlue), -98, 1.7f), {-0.45f, 0.645f, kTop})
      .Add(Lying(Props::Ruler(), 6, 2.4f), {-0.1f, -0.87f, kTop});
}

Model Chalkboard(int variant) {
  constexpr std::array kSums{std::array{"1 + 2 = 3", "5 - 1 = 4", "2 x 3 = 6"},
                             std::array{"4 + 4 = 8", "3 + 6 = 9", "10 - 7 = 3"}};
  const Color chalk = Hex(0xF4F1E6);
  Artwork board(300, 220, Hex(0x3F6B5C));
  // Even variants show the first three sums, odd ones the second three.
  const auto& sums = kSums[variant % kSums.size()];
  for (size_t i = 0; i < sums.size(); ++i)
    board.Text(sums[i], {150, 52 + 60 * static_cast<float>(i)}, 42, chalk);
  return Model()
      .Add(Props::PictureFrame(board, 0.52f, kOak))
      .Add(Box({0, -0.205f, -0.03f}, {0.5f, 0.02f, 0.06f}, kOak, 0.008f), Finishes::kWood)
      .Add(Capsule({0.12f, -0.19f, -0.035f}, {0.18f, -0.19f, -0.035f}, 0.008f, chalk))
      .Add(Capsule({-0.16f, -0.19f, -0.04f}, {-0.11f, -0.19f, -0.04f}, 0.008f, kPink));
}

Model Paper(const std::string& title, Color color, bool squared) {
  constexpr Finish kBrightPaper{.specular = 0, .rim = 0, .unlit = 0.7f};
  // Centred at half its depth, the sheet has its printed face at z = 0.
  return Model().Add(
      Extrude({0, 0, kPaperDepth / 2}, RoundedRectOutline(kPaperSize, 0.03f), kPaperDepth, kWhite),
      Stretched(Page(title, color, squared)), kBrightPaper);
}

Model Writing(const std::string& text, Vec2 size, Color color) {
  // The artwork keeps the proportions of the size, and the letters follow its height alone: 0.5 by
  // 0.25 gives 300 by 150 pixels and letters of 111.
  const Vec2 pixels = size * kPixelsPerUnit;
  Artwork artwork(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  return Model().Card(artwork.Text(text, pixels / 2.0f, pixels.y * 0.74f, color), {0, 0, -0.002f}, size.x);
}

Model Tile(Vec2 size, Color rim) {
  constexpr Finish kBrightCard{.specular = 0.05f, .rim = 0.1f, .unlit = 0.5f};
  // The pale face stands 0.004 in front of the rim. Being smaller and raised by 0.003, it leaves a
  // border of 0.013 at the sides and top and 0.019 at the bottom, like a thicker lower edge.
  return Model()
      .Add(Extrude({0, 0, -0.006f}, RoundedRectOutline(size, 0.045f), 0.012f, rim))
      .Add(Extrude({0, 0.003f, -0.011f}, RoundedRectOutline(size - Vec2(0.026f, 0.032f), 0.034f), 0.01f,
                   Lighter(rim, 0.88f)),
           kBrightCard);
}

Model Gap(float side, Color color) {
  Artwork box(128, 128);
  // The outline is 4 × 68 + 2π × 24, about 423 long, and a dash with its space takes 26.4, so 16
  // fit almost exactly and the pattern closes without a stub. A change to the size or corner
  // radius needs new dash lengths.
  box.Svg(
      fmt::format("<rect x='6' y='6' width='116' height='116' rx='24' fill='{}' stroke='{}' stroke-width='7' "
                  "stroke-dasharray='13 13.4'/>",
                  SvgColor(Lighter(color, 0.85f)), SvgColor(color)));
  // The card lies 0.002 in front of its origin, so that it does not coincide with a surface at z =
  // 0.
  return Model().Card(box.Text("?", {64, 64}, 96, color), {0, 0, -0.002f}, side);
}

}  // namespace Hometide::Homework
