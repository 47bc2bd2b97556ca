/*
 * Draws square tiles whose opposite edges match, so that they can repeat. Each function fills a
 * background and paints over it, so later calls cover earlier ones. Shapes either run past the
 * edges, are split evenly across them, or stay well inside; a change must keep one of these or the
 * repeat will show.
 */
#include "art/modelling/patterns.h"

#include <fmt/format.h>

#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr int kTile = 256;  // pixels
constexpr float kHalf = kTile / 2.0f;
constexpr float kQuarter = kTile / 4.0f;

}  // namespace

Artwork Stripes(Color first, Color second, float share) {
  // The stripe is centred, so a share of 0.5 covers pixels 64 to 192 and the first colour's two
  // margins join across the repeat. Double height carries its ends beyond the tile.
  return Artwork(kTile, kTile, first).Rectangle(Vec2(kHalf), {kTile * share, kTile * 2}, second);
}

Artwork Bands(Color first, Color second, float share) {
  return Artwork(kTile, kTile, first).Rectangle(Vec2(kHalf), {kTile * 2, kTile * share}, second);
}

Artwork Checks(Color first, Color second) {
  return Artwork(kTile, kTile, first)
      .Rectangle(Vec2(kQuarter), Vec2(kHalf), second)
      .Rectangle(Vec2(3 * kQuarter), Vec2(kHalf), second);
}

Artwork Gingham(Color color, bool diagonal) {
  Artwork cloth(kTile, kTile, Lerp(Hex(0xFFFCF4), color, 0.06f));
  // The band is translucent so that crossings come out deeper: two layers at 0.52 cover about
  // 0.77.
  const Color band = color.WithAlpha(0.52f);
  if (!diagonal)
    return cloth.Rectangle(Vec2(kHalf), {kHalf, kTile}, band).Rectangle(Vec2(kHalf), {kTile, kHalf}, band);
  for (float slope : {-1.0f, 1.0f}) {
    // The shifted bands fill the corners that the middle one misses, as the neighbouring tiles'
    // bands would.
    for (int shift = -1; shift <= 1; ++shift) {
      const Vec2 through(kHalf + shift * kTile, kHalf);
      const Vec2 run = Vec2(1, slope) * float(kTile);
      // A band this wide, about 90.5 pixels, spans half a tile when measured along a row, as the
      // square weave does.
      cloth.Line({through - run, through + run}, kHalf * std::sqrt(0.5f), band);
    }
  }
  return cloth;
}

Artwork Dots(Color background, Color dot, float radius) {
  return Motifs(background, CircleOutline(radius), dot);
}

Artwork Motifs(Color background, const Outline& motif, Color color) {
  Outline scaled = motif;
  for (Vec2& point : scaled) point *= kTile;
  return Artwork(kTile, kTile, background)
      .Fill(scaled, Vec2(kQuarter), color)
      .Fill(scaled, Vec2(3 * kQuarter), color);
}

Artwork Tiles(Color tile, Color grout) {
  Artwork wall(kTile, kTile, grout);
  for (int i = 0; i < 4; ++i) {
    const Vec2 center = Vec2(i % 2, i / 2) * kHalf + kQuarter;
    // The 7 pixels of grout are split between both sides, so half a joint at the tile's edge meets
    // its other half. Tiles 0 and 3, on one diagonal, keep the plain colour.
    wall.Rectangle(center, Vec2(kHalf - 7), i % 3 == 0 ? tile : Lighter(tile, 0.16f), 13);
  }
  return wall;
}

Artwork Bricks(Color brick, Color mortar) {
  Artwork wall(kTile, kTile, mortar);
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Even rows centre bricks at 0, 128 and 256, so the first and last are two halves of one
      // brick. Their shade uses column % 2 so that these halves match.
      const Vec2 center(column * kHalf + row % 2 * kQuarter, (row + 0.5f) * kQuarter);
      wall.Rectangle(center, {kHalf - 6, kQuarter - 6}, Lighter(brick, (row + column % 2 * 2) % 3 * 0.07f),
                     10);
    }
  }
  return wall;
}

Artwork Planks(Color wood) {
  constexpr float kSize = 512;
  constexpr float kBoard = kSize / 4;
  constexpr float kShades[] = {0.0f, 0.1f, 0.03f, 0.15f};
  constexpr float kJoints[] = {90, 350, 200, 440};
  Artwork floor(kSize, kSize, wood);
  const Color seam = Darker(wood, 0.17f);
  for (int row = 0; row < 4; ++row) {
    const float top = row * kBoard;
    floor.Rectangle({kSize / 2, top + kBoard / 2}, {kSize, kBoard}, Lighter(wood, kShades[row]));
    for (int line = 0; line < 3; ++line) {
      // The start is at most 309 and the stroke 192 long, so the grain ends by 501, inside the 512
      // pixel tile.
      const float x = (row * 149 + line * 211) % 300 + 10;
      floor.Svg(fmt::format("<path d='M{} {} q48 {} 96 0 t96 0' fill='none' stroke-width='3.5' stroke='{}'/>",
                            x, top + 30 + line * 34, line % 2 ? 6 : -5, SvgColor(seam.WithAlpha(0.22f))));
    }
    floor.Line({{kJoints[row], top + 2}, {kJoints[row], top + kBoard - 2}}, 3, seam.WithAlpha(0.7f));
  }
  // Seams at both 0 and the full height each show half their width, and join up when repeated.
  for (int row = 0; row <= 4; ++row) floor.Line({{0, row * kBoard}, {kSize, row * kBoard}}, 4, seam);
  return floor;
}

Artwork Grass(Color color) {
  Artwork lawn = Bands(color, Lighter(color, 0.07f));
  for (int i = 0; i < 6; ++i) {
    // Roots stay between 20 and 214 across and 30 and 235 down, so no blade is cut by an edge.
    const Vec2 root(20 + i * 97 % 216, 30 + i * 41);
    const Color blade = i % 2 ? Lighter(color, 0.25f) : Darker(color, 0.1f);
    for (float lean : {-1.0f, 0.0f, 1.0f}) {
      lawn.Line({root + Vec2(lean * 4, 0), root + Vec2(lean * 9, std::abs(lean) * 4 - 15)}, 3.5f, blade);
    }
  }
  return lawn;
}

}  // namespace Hometide::Art
