/*
 * Draws the finished hairstyle as a 480 by 660 card, from SVG fragments that the helpers return as
 * strings. Layers go on from back to front: card, shoulders, head, loose ends, braid, bows.
 * Heights along the braid follow from `top` and the number of locks, so a change to either moves
 * the ends and ties with it.
 */
#include "art/family/outfits.h"
#include "art/rooms/rooms.h"
#include "minigames/hair/braiding/props.h"

namespace Hometide::Braiding {
namespace {

using namespace Art;

/// A plump lock that runs down and to one side, with its outline and its shine.
std::string Lock(Vec2 center, float lean, Vec2 size, Color color) {
  // Scaled first, then turned, then moved, so `size` stretches the lock along its own axis
  // whatever its lean.
  return fmt::format(
      "<g transform='translate({} {}) rotate({}) scale({} {})'>"
      "<path d='M0-50C30-35 30 25 0 50C-30 35-30-25 0-50z' fill='{}' stroke='{}' stroke-width='3'/>"
      "<path d='M-8-26Q-14-6-9 12M4-20Q2-8 4 2' fill='none' stroke='{}' stroke-width='5'/></g>",
      center.x, center.y, lean, size.x, size.y, SvgColor(color), SvgColor(Darker(color, 0.3f)),
      SvgColor(Lighter(color, 0.45f)));
}

std::string Head(Color hair) {
  return fmt::format(
      "<g fill='{0}'><rect x='218' y='220' width='44' height='60'/><circle cx='138' cy='180' r='19'/>"
      "<circle cx='342' cy='180' r='19'/></g><ellipse cx='240' cy='152' rx='104' ry='98' fill='{1}'/>"
      "<path d='M240 56V190M190 68Q176 140 226 194M290 68Q304 140 254 194M148 112Q150 180 220 204"
      "M332 112Q330 180 260 204' fill='none' stroke='{2}' stroke-width='4'/>"
      "<path d='M198 98Q198 116 202 128M222 88V120M260 88V112M163 112Q164 128 170 140' fill='none' "
      "stroke='{3}' stroke-width='9'/>",
      SvgColor(kSkin), SvgColor(hair), SvgColor(Darker(hair, 0.25f)), SvgColor(Lighter(hair, 0.3f)));
}

std::string Bow(Vec2 center, float scale, Color color) {
  return fmt::format(
      "<g transform='translate({} {}) scale({})' fill='{}' stroke='{}' stroke-width='3'>"
      "<path d='M0 0C-50-48-50 44 0 0C50-48 50 44 0 0z'/><circle r='9'/></g>",
      center.x, center.y, scale, SvgColor(color), SvgColor(Darker(color, 0.3f)));
}

}  // namespace

Artwork ReferencePicture(const Level& level) {
  // As many crossings as the strands' length gives room for: eight for the usual length, and two more for a
  // braid that starts at the crown.
  const float top = level.fromCrown ? 156 : 226;
  const int locks = static_cast<int>(std::lround(8 * level.strandLength / Level{}.strandLength)) +
                    (level.fromCrown ? 2 : 0);
  // The usual length gives 226 + 36 * 8 + 8 = 522; from the crown it is 156 + 36 * 10 + 8 = 524,
  // so both braids end at nearly the same height.
  const float tie = top + 36 * static_cast<float>(locks) + 8;
  // Must not be zero: locks pick their colour by `i % count`, and the top bow reads strand 0.
  const int count = static_cast<int>(level.strands.size());
  Artwork picture(480, 660);
  picture.Rectangle({240, 336}, {464, 644}, kInk.WithAlpha(0.2f), 44)
      .Rectangle({240, 326}, {464, 644}, kWhite, 44)
      .Rectangle({240, 326}, {420, 600}, Lighter(RoomTheme(level.room + 1).wall, 0.35f), 28)
      .Svg(fmt::format("<path d='M96 626L122 350Q130 274 240 270Q350 274 358 350L384 626z' fill='{}'/>",
                       SvgColor(Lighter(OutfitOf({.outfit = level.outfit}).top, 0.35f))))
      .Svg(Head(level.mainHair));
  for (int i = 0; i < count; ++i) {
    const float side = static_cast<float>(i) - static_cast<float>(count - 1) / 2;
    // The lean is opposite in sign to the side, which swings the lower ends outwards.
    picture.Svg(Lock({240 + side * 52 * std::max(1.0f, level.spread), tie + 33}, side * -22, {0.85f, 1.1f},
                     level.strands[i].hair));
  }
  // Bottom lock first, so that each one overlaps the lock below it.
  for (int i = locks - 1; i >= 0; --i) {
    // Three strands alternate between x 257 and 223; two stay at 240 with one lean throughout,
    // like a twist.
    const float side = count == 2 || i % 2 == 0 ? 1 : -1;
    const Vec2 center{count == 2 ? 240 : 240 + side * 17, top + static_cast<float>(i) * 36};
    picture.Svg(Lock(center, side * 40, {1.15f, count == 2 ? 1.15f : 0.95f}, level.strands[i % count].hair));
  }
  for (int i = 0; i < count; ++i) {
    // Dividing by 2.0f keeps the half: two bows land at x 209 and 271.
    picture.Svg(Bow({240 + (i - (count - 1) / 2.0f) * 62, tie}, 0.85f, level.strands[i].tie));
  }
  return picture.Svg(Bow({240, top - 30}, 1.6f, level.strands[0].tie));
}

}  // namespace Hometide::Braiding
