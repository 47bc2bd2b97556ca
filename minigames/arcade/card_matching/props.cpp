#include "minigames/arcade/card_matching/props.h"

#include <fmt/format.h>

namespace Hometide::CardMatching {

using namespace Art;

namespace {

// A card's print, in pixels: the white card shows round it as a border.
constexpr Vec2 kPrint{256, 324};
constexpr Vec2 kMiddle = kPrint / 2.0f;
constexpr float kPrintRound = 24;
constexpr float kPrintWidth = 0.88f;  // of the card's

/// An outline as an SVG path about `center`, whose y runs down.
std::string PathOf(const Outline& outline, Vec2 center) {
  std::string path;
  for (const Vec2 point : outline)
    path += fmt::format("{}{:.1f} {:.1f}", path.empty() ? "M" : "L", center.x + point.x, center.y - point.y);
  return path + "Z";
}

/// SVG elements kept inside the print's rounded corners.
std::string Clipped(const std::string& id, const std::string& elements) {
  return fmt::format(
      "<clipPath id='{0}'><rect width='{1}' height='{2}' rx='{3}'/></clipPath>"
      "<g clip-path='url(#{0})'>{4}</g>",
      id, kPrint.x, kPrint.y, kPrintRound, elements);
}

std::string AllOver(const CardBack& back) {
  const std::string light = SvgColor(Lighter(back.color, 0.4f));
  const std::string deep = SvgColor(Darker(back.color, 0.12f));
  std::string art = fmt::format("<rect width='{}' height='{}' fill='{}'/>", kPrint.x, kPrint.y,
                                SvgColor(back.pattern == Pattern::Gingham ? kWhite : back.color));
  switch (back.pattern) {
    case Pattern::Stars:
      for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 6; ++column) {
          const Vec2 at{column * 52 + (row % 2) * 26 - 4, row * 46 + 4};
          art += fmt::format("<path d='{}' fill='{}'/>", PathOf(Rounded(StarOutline(17), 3), at),
                             (row + column) % 3 == 0 ? SvgColor(kYellow) : light);
        }
      }
      break;
    case Pattern::Gingham: {
      const std::string band = SvgColor(back.color);
      for (int i = 0; i < 9; ++i) {
        art += fmt::format("<rect x='{}' width='20' height='{}' fill='{}' fill-opacity='.45'/>", i * 40 - 4,
                           kPrint.y, band);
        art += fmt::format("<rect y='{}' width='{}' height='20' fill='{}' fill-opacity='.45'/>", i * 40 - 4,
                           kPrint.x, band);
      }
      break;
    }
    case Pattern::Waves:
      for (int row = 0; row < 9; ++row) {
        art += fmt::format(
            "<path d='M-20 {0}q16-14 32 0t32 0 32 0 32 0 32 0 32 0 32 0 32 0 32 0 32 0' "
            "fill='none' stroke='{1}' stroke-width='7'/>",
            row * 38 + 12, row % 2 ? light : SvgColor(Lighter(back.color, 0.55f)));
      }
      break;
    case Pattern::Stripes:
      art += fmt::format("<g transform='rotate(35 128 162)'>");
      for (int i = -6; i < 10; ++i)
        art += fmt::format("<rect x='{}' y='-120' width='17' height='560' fill='{}'/>", i * 34, light);
      art += "</g>";
      break;
    case Pattern::Hearts:
      for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 5; ++column) {
          const Vec2 at{column * 60 + (row % 2) * 30 + 8, row * 52 + 10};
          art += fmt::format("<path d='{}' fill='{}' fill-opacity='.5'/>", PathOf(HeartOutline(34), at),
                             SvgColor(kWhite));
        }
      }
      break;
  }
  // A hem inside the edge, as on a printed playing card.
  art += fmt::format(
      "<rect x='14' y='14' width='{}' height='{}' rx='14' fill='none' stroke='{}' "
      "stroke-width='8'/>",
      kPrint.x - 28, kPrint.y - 28, SvgColor(kWhite));
  art += fmt::format(
      "<rect x='24' y='24' width='{}' height='{}' rx='8' fill='none' stroke='{}' "
      "stroke-width='3'/>",
      kPrint.x - 48, kPrint.y - 48, deep);
  return Clipped("back", art);
}

Artwork Back(const CardBack& back) {
  return Artwork(kPrint.x, kPrint.y)
      .Svg(AllOver(back))
      .Circle(kMiddle, 76, kWhite)
      .Circle(kMiddle, 66, Darker(back.color, 0.15f))
      .Circle(kMiddle, 60, Lighter(back.color, 0.8f))
      .Emoji(back.emblem, kMiddle, 96);
}

/// The badge behind a face's picture: a disc, a flower, a star or a rounded diamond.
Outline Badge(int type) {
  switch (type % 4) {
    case 0: return CircleOutline(104);
    case 1: return Rounded(FlowerOutline(118, 6), 6);
    case 2: return Rounded(StarOutline(136, 5, 0.68f), 12);
    default: return Rounded(PolygonOutline(4, 124), 26);
  }
}

Artwork Face(const CardFace& face, int type) {
  const Vec2 center{kMiddle.x, kMiddle.y + 4};
  std::string rays;
  for (int ray = 0; ray < 12; ++ray) {
    rays += fmt::format("<path d='M{0} {1}l-70-300h140z' transform='rotate({2} {0} {1})'/>", center.x,
                        center.y, ray * 30);
  }
  const std::string ground =
      fmt::format("<rect width='{}' height='{}' fill='{}'/><g fill='{}' fill-opacity='.22'>{}</g>", kPrint.x,
                  kPrint.y, SvgColor(face.color), SvgColor(kWhite), rays);
  const Outline badge = Badge(type);
  return Artwork(kPrint.x, kPrint.y)
      .Svg(Clipped("face", ground))
      .Svg(fmt::format("<path d='{}' fill='{}' transform='translate(0 6)' fill-opacity='.3'/>",
                       PathOf(badge, center), SvgColor(Darker(face.color, 0.4f))))
      .Fill(badge, center, kCream)
      .Emoji(face.emoji, center, 168)
      .Emoji(face.emoji, {34, 36}, 40)
      .Emoji(face.emoji, kPrint - Vec2(34, 36), 40);
}

}  // namespace

Model CardModel(const CardBack& back, const CardFace& face, int type) {
  const auto printed = [](const Artwork& picture) {
    return Model().Card(picture, kUp * (kCardSize.y / 2 + 0.004f), kPrintWidth, kFaceUp);
  };
  const Outline outline = RoundedRectOutline({kCardSize.x, kCardSize.z}, 0.14f);
  return Model(Extrude(kZero, outline, kCardSize.y, kWhite, 0.03f).Turned(kFaceUp))
      .Add(printed(Back(back)))
      .Add(printed(Face(face, type)), kZero, {0, 0, 180});
}

Model PlayMat(Vec2 size, Color color) {
  constexpr float kPixelsPerUnit = 64;
  constexpr float kHem = 0.24f;  // the cream border's width
  const auto pad = [&](float margin, float top, Color shade) {
    return Extrude({0, top - 0.05f, 0}, RoundedRectOutline(size - margin * 2, 0.4f - margin / 2), 0.1f, shade)
        .Turned(kFaceUp);
  };
  const Vec2 pixels = (size - kHem * 2) * kPixelsPerUnit;
  const Artwork felt = Artwork(static_cast<int>(pixels.x), static_cast<int>(pixels.y), color)
                           .Svg(fmt::format("<rect x='9' y='9' width='{}' height='{}' rx='13' fill='none' "
                                            "stroke='{}' stroke-width='3.5' stroke-dasharray='10 7'/>",
                                            pixels.x - 18, pixels.y - 18, SvgColor(kWhite)));
  return Model(Finishes::kFloor)
      .Add(pad(0, 0.01f, kCream))
      .Add(pad(kHem, 0.02f, kWhite), Stretched(felt, Mapping::Front), Finishes::kFloor);
}

}  // namespace Hometide::CardMatching
