/*
 * Holds the puzzle's levels and draws their pictures. A level keeps a pointer to its drawing
 * function, so a picture is drawn only when the scene calls it. The functions differ just in the
 * colours and motifs that they hand to Landscape, which does the painting.
 */
#include "minigames/arcade/jigsaw/levels.h"

namespace Hometide::Jigsaw {

using namespace Art;

namespace {

// Center and size are in the units of the 640 by 480 picture.
struct Motif {
  const char* emoji;
  Vec2 center;
  float size;
};

/// A sky over two rolling bands of ground, with things on it.
Artwork Landscape(Color sky, Color far, Color near, std::initializer_list<Motif> motifs) {
  // The near band goes over the far one, and the motifs over both in list order, so a later motif
  // covers an earlier one. In the far band, T mirrors the control point (150, 215) about (330,
  // 285) to (510, 355), which turns the hill on the left into a dip on the right.
  Artwork picture(640, 480, sky);
  picture.Svg("<path d='M0 290Q150 215 330 285T640 255V480H0z' fill='" + SvgColor(far) + "'/>")
      .Svg("<path d='M0 385Q200 430 380 375T640 380V480H0z' fill='" + SvgColor(near) + "'/>");
  for (const Motif& motif : motifs) picture.Emoji(motif.emoji, motif.center, motif.size);
  return picture;
}

// clang-format off
Artwork Farm() {
  return Landscape(Hex(0x7FD0FF), Hex(0x9BE070), Hex(0x5FC65A),
      {{"🌞", {85, 80}, 135}, {"☁️", {290, 65}, 125}, {"🏡", {510, 170}, 220}, {"🐄", {255, 275}, 260},
       {"🌻", {65, 385}, 135}, {"🐓", {450, 385}, 135}, {"🐤", {570, 410}, 85}});
}

Artwork Reef() {
  return Landscape(Hex(0x3FC4EE), Hex(0x2AA3E0), Hex(0xFFDF94),
      {{"🐳", {215, 165}, 270}, {"🐠", {520, 95}, 150}, {"🐙", {480, 295}, 205}, {"🐡", {70, 295}, 105},
       {"🦀", {255, 400}, 140}, {"🐚", {80, 420}, 85}, {"⭐", {585, 425}, 80}});
}

Artwork Space() {
  return Landscape(Hex(0x4C48B0), Hex(0x7D63D6), Hex(0xC79BF0),
      {{"🚀", {310, 220}, 290}, {"🪐", {100, 100}, 170}, {"🌙", {555, 85}, 120}, {"🌍", {535, 370}, 180},
       {"🛸", {90, 375}, 145}, {"⭐", {265, 50}, 65}, {"⭐", {570, 215}, 55}, {"🌟", {320, 425}, 80}});
}

Artwork Safari() {
  return Landscape(Hex(0xFFC78A), Hex(0xF3B04F), Hex(0xA9D05C),
      {{"🌴", {90, 150}, 220}, {"🌞", {290, 70}, 115}, {"🦒", {505, 205}, 300}, {"🐘", {255, 305}, 250},
       {"🦜", {590, 60}, 90}, {"🌺", {60, 410}, 95}, {"🐢", {520, 415}, 120}});
}

Artwork Fairyland() {
  return Landscape(Hex(0xFFC9E6), Hex(0xC9A8F5), Hex(0x8FE0C0),
      {{"🌈", {115, 115}, 210}, {"🏰", {495, 160}, 250}, {"🦄", {265, 290}, 250}, {"🎈", {305, 70}, 110},
       {"🍄", {65, 400}, 115}, {"🦋", {450, 385}, 110}, {"🌷", {580, 400}, 115}});
}

// clang-format on

}  // namespace

// The order matters beyond difficulty: the scene also picks the room and the girl's outfit by a
// level's index. Missing tiles are numbered from 0 and must stay below the cut's count, so {5, 3}
// allows 0 to 14. A number may stand only once in a list, as each entry puts a piece on the table
// but a tile has one slot.
const std::vector<Level>& Levels() {
  // Each picture leaves more gaps than the last, and the last two are cut finer: smaller pieces look more
  // alike and must be set more exactly.
  static const std::vector<Level> levels = {
      {Farm, {4, 3}, {5, 3, 10}, kRed},
      {Reef, {4, 3}, {6, 0, 9, 3}, kOrange},
      {Space, {4, 3}, {11, 5, 0, 2, 8}, kYellow},
      {Safari, {5, 3}, {8, 2, 6, 14, 0, 12}, kTeal},
      {Fairyland, {5, 4}, {12, 8, 0, 18, 2, 15}, kViolet},
  };
  return levels;
}

}  // namespace Hometide::Jigsaw
