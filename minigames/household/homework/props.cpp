#include "minigames/household/homework/props.h"

#include <fmt/core.h>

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
  for (float y = 3 * kRuling; y < size.y; y += kRuling) page.Line({{0, y}, {size.x, y}}, 2, faint);
  for (float x = kRuling; squared && x < size.x; x += kRuling) page.Line({{x, 0}, {x, size.y}}, 2, faint);
  return page.Rectangle({size.x / 2, 48}, {size.x, 96}, color)
      .Text(title, {size.x / 2, 52}, 50, kWhite, Darker(color, 0.4f));
}

/// A prop that is modelled lying on level ground, put on the desk.
Model Lying(const Model& prop, float yaw, float scale) {
  return prop.Turned({0, yaw, 0}).Scaled(scale).Turned({-90, 0, 0});
}

}  // namespace

Model Desk(int variant) {
  constexpr float kLength = 2.2f;
  constexpr float kTop = kPaperDepth + 0.012f;
  const Theme& theme = RoomTheme(variant);
  const Color blotter = Lighter(theme.accent, 0.4f);
  return Model()
      .Add(Box({0, kDeskFarEdge - kLength / 2, kTop + 0.025f}, {2, kLength, 0.05f}, kWhite, 0.02f),
           Tiled(Planks(kPine), 1.1f, Mapping::Front), Finishes::kFloor)
      .Add(Extrude({0, -0.01f, kTop}, RoundedRectOutline(kPaperSize + Vec2(0.09f, 0.1f), 0.06f), 0.02f,
                   kWhite),
           Tiled(Dots(blotter, Lighter(blotter, 0.4f)), 0.16f, Mapping::Front), Finishes::kFloor)
      .Add(Lying(Props::Pencil(theme.accent), 82, 2.2f), {-0.2f, -0.7f, kTop})
      .Add(Lying(Props::Eraser(), -15, 2.2f), {0.2f, -0.71f, kTop})
      .Add(Lying(Props::Crayon(kGreen), -60, 2), {0.42f, -0.73f, kTop})
      .Add(Lying(Props::Crayon(kRed), 84, 1.7f), {0.46f, 0.645f, kTop})
      .Add(Lying(Props::Crayon(kBlue), -98, 1.7f), {-0.45f, 0.645f, kTop})
      .Add(Lying(Props::Ruler(), 6, 2.4f), {-0.1f, -0.87f, kTop});
}

Model Paper(const std::string& title, Color color, bool squared) {
  constexpr Finish kBrightPaper{.specular = 0, .rim = 0, .unlit = 0.7f};
  return Model().Add(
      Extrude({0, 0, kPaperDepth / 2}, RoundedRectOutline(kPaperSize, 0.03f), kPaperDepth, kWhite),
      Stretched(Page(title, color, squared)), kBrightPaper);
}

Model Writing(const std::string& text, Vec2 size, Color color) {
  const Vec2 pixels = size * kPixelsPerUnit;
  Artwork artwork(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
  return Model().Card(artwork.Text(text, pixels / 2.0f, pixels.y * 0.74f, color), {0, 0, -0.002f}, size.x);
}

Model Tile(Vec2 size, Color rim) {
  constexpr Finish kBrightCard{.specular = 0.05f, .rim = 0.1f, .unlit = 0.5f};
  return Model()
      .Add(Extrude({0, 0, -0.006f}, RoundedRectOutline(size, 0.045f), 0.012f, rim))
      .Add(Extrude({0, 0.003f, -0.011f}, RoundedRectOutline(size - Vec2(0.026f, 0.032f), 0.034f), 0.01f,
                   Lighter(rim, 0.88f)),
           kBrightCard);
}

Model Gap(float side, Color color) {
  Artwork box(128, 128);
  box.Svg(
      fmt::format("<rect x='6' y='6' width='116' height='116' rx='24' fill='{}' stroke='{}' stroke-width='7' "
                  "stroke-dasharray='13 13.4'/>",
                  SvgColor(Lighter(color, 0.85f)), SvgColor(color)));
  return Model().Card(box.Text("?", {64, 64}, 96, color), {0, 0, -0.002f}, side);
}

}  // namespace Hometide::Homework
