/*
 * Describes pairs of pictures as SVG scenery with figures laid on top. A figure carries a second
 * look only where the pictures differ, and Level::Picture composes either picture from the same
 * list, so the rest comes out alike in both. The scene also takes a second look as the sign of a
 * difference to be found, so one entry decides both what is drawn and what can be tapped.
 */
#include "minigames/arcade/find_differences/levels.h"

#include <fmt/core.h>

#include "art/palette.h"

namespace Hometide::RiddleGame {

using namespace Art;

namespace {

// Leaves otherLook empty, so the figure gets no tap target and a tap on it earns a cross.
Figure Same(const char* emoji, Vec2 center, float size) { return {center, size, EmojiArt(emoji)}; }

// Both looks share one centre and size, so the same target and ring fit either picture.
Figure Swapped(const char* emoji, const char* other, Vec2 center, float size) {
  return {center, size, EmojiArt(emoji), EmojiArt(other)};
}

// The second look is a blank image, not an empty optional: with an empty one Picture would fall
// back to the first look and the scene would not count a difference. The bare spot can be tapped
// too.
Figure Missing(const char* emoji, Vec2 center, float size) {
  return {center, size, EmojiArt(emoji), Artwork(8, 8)};
}

// Draws the emoji at 70/128 of its size, low in an otherwise empty square. At a size of 130 it
// comes out about 71 pixels across and 16 below the middle, nearer to where the larger one stands.
// The tap target keeps the full size.
Figure Shrunk(const char* emoji, Vec2 center, float size) {
  return {center, size, EmojiArt(emoji), Artwork(128, 128).Inset(EmojiArt(emoji), {64, 80}, 70)};
}

/// `drawing` is 100 pixels square, with "{0}" for its colour. The second picture's is another colour and
/// carries `mark` as well, so that the difference shows in its shape too.
Figure Repainted(const char* drawing, Color color, Color other, const char* mark, Vec2 center, float size) {
  // Only `drawing` is formatted, so it may hold no braces but those of its "{0}". `extra` is
  // appended as it stands, over the drawing, and so has to spell out its own colours.
  const auto painted = [&](Color paint, const char* extra) {
    return Artwork(100, 100).Svg(fmt::format(fmt::runtime(drawing), SvgColor(paint)) + extra);
  };
  return {center, size, painted(color, ""), painted(other, mark)};
}

// Three differences. The door has to line up with the barn in the scenery: its foot, at 96 of 100,
// lands at 240 + (96 - 50) * 1.15 = 293, by the barn's lower edge at 290. If one moves, the other
// must follow.
Level Farm() {
  constexpr auto kDoor =
      "<rect x='14' y='10' width='72' height='86' rx='6' fill='{0}' stroke='#fff' stroke-width='7'/>"
      "<path d='M16 12L84 94M84 12L16 94' stroke='#fff' stroke-width='6'/>";
  return {0,
          "<rect width='720' height='480' fill='#BDE7FF'/>"
          "<ellipse cx='560' cy='300' rx='340' ry='120' fill='#B5E59A'/><ellipse cx='160' cy='400' rx='620' "
          "ry='170' fill='#94D873'/>"
          "<path d='M140 290Q110 400 230 480H350Q190 390 210 290Z' fill='#F7E0AE'/>"
          "<ellipse cx='590' cy='425' rx='110' ry='42' fill='#7CCFF7' stroke='#DFF5FF' stroke-width='7'/>"
          "<path d='M70 290V160L175 85L280 160V290Z' fill='#F4655F'/>"
          "<path d='M56 168L175 80L294 168' fill='none' stroke='#FFF6E8' stroke-width='20'/><circle cx='175' "
          "cy='150' r='20' fill='#FFE9A8'/>"
          "<path d='M290 250H470M290 274H470M315 232V290M360 232V290M405 232V290M450 232V290' stroke='#fff' "
          "stroke-width='10'/>"
          "<path d='M340 90h90M370 72h30' stroke='#fff' stroke-width='40'/>",
          {Same("🌞", {630, 75}, 110), Same("🌳", {620, 215}, 150), Same("🐄", {400, 330}, 135),
           Same("🐑", {520, 290}, 75), Same("🌻", {40, 320}, 70), Same("🌷", {440, 440}, 55),
           Repainted(kDoor, kYellow, kNavy,
                     "<circle cx='50' cy='42' r='25' fill='#BDE7FF' stroke='#fff' stroke-width='8'/>"
                     "<circle cx='74' cy='66' r='7' fill='#FFCB52'/>",
                     {175, 240}, 115),
           Swapped("🐖", "🐓", {95, 405}, 125), Missing("🦆", {590, 390}, 115)}};
}

// Four differences. The parasol's foot lands at 320 + (97 - 50) * 1.6 = 395, on the blanket that
// the scenery draws from 385 to 440.
Level Beach() {
  constexpr auto kParasol =
      "<path d='M50 8V97' stroke='#8A5434' stroke-width='3'/><path d='M3 45Q8 8 50 6Q92 8 97 45Z' "
      "fill='{0}'/>"
      "<path d='M34 45Q36 14 50 6Q64 14 66 45Z' fill='#fff'/>";
  return {
      2,
      "<rect width='720' height='480' fill='#C8EEFF'/><rect y='165' width='720' height='200' fill='#52C4F0'/>"
      "<path d='M0 290Q120 255 260 290T520 285T720 275V480H0Z' fill='#FFE5A6' stroke='#fff' "
      "stroke-width='12'/>"
      "<path d='M190 215q15-12 30 0t30 0M600 245q15-12 30 0t30 0M420 235q15-12 30 0t30 0' fill='none' "
      "stroke='#fff' stroke-width='5'/>"
      "<path d='M170 385h150l25 55H145Z' fill='#8EDFD6'/><path d='M220 75h100M250 55h35' stroke='#fff' "
      "stroke-width='40'/>",
      {Same("🌴", {80, 235}, 200), Same("🌞", {640, 70}, 100), Same("⛵", {370, 160}, 110),
       Same("🏰", {450, 350}, 120), Same("🍉", {300, 425}, 55), Same("🐚", {510, 445}, 50),
       Repainted(kParasol, kRed, kViolet,
                 "<path d='M5 45Q9 24 24 14L30 45ZM95 45Q91 24 76 14L70 45Z' fill='#fff'/>"
                 "<path d='M50 6Q62 -6 70 4' fill='none' stroke='#FFCB52' stroke-width='6'/><circle cx='72' "
                 "cy='4' r='6' fill='#FFCB52'/>",
                 {245, 320}, 160),
       Swapped("🐬", "🐳", {560, 190}, 120), Missing("🦀", {80, 412}, 110), Shrunk("🐢", {630, 380}, 130)}};
}

// Five differences. The food rests on the table by its numbers alone: the cake reaches down to
// about 250 + 145 / 2 = 322, just past the table's upper edge at 305.
Level Party() {
  constexpr auto kBalloon =
      "<path d='M50 66q-8 16 2 32' fill='none' stroke='#7C86A2' stroke-width='2'/>"
      "<ellipse cx='50' cy='35' rx='27' ry='32' fill='{0}'/><path d='M36 28q2-11 11-13' fill='none' "
      "stroke='#fff' stroke-width='5'/>";
  std::string room =
      "<rect width='720' height='480' fill='#FFDDE6'/><rect y='380' width='720' height='100' fill='#F3CD96'/>"
      "<rect x='285' y='85' width='150' height='115' rx='14' fill='#B5DFF8' stroke='#fff' stroke-width='12'/>"
      "<path d='M190 350V430M530 350V430' stroke='#C98A52' stroke-width='20'/>"
      "<rect x='150' y='305' width='420' height='65' rx='18' fill='#7FD6D6'/><path d='M0 14H720' "
      "stroke='#fff' stroke-width='6'/>";
  // The pennants are 48 wide and 60 apart. The last starts at 6 + 11 * 60 = 666 and ends at 714,
  // which leaves 6 pixels at either end of the string.
  for (int i = 0; i < 12; ++i)
    room += fmt::format("<path d='M{} 16h48l-24 44Z' fill='{}'/>", 6 + i * 60, SvgColor(ToyColor(i)));
  return {3,
          room,
          {Same("🎂", {360, 250}, 145), Same("🧸", {75, 370}, 125), Same("🎈", {165, 150}, 100),
           Same("🧃", {530, 275}, 75), Same("🐈", {290, 425}, 90), Same("🎁", {650, 385}, 110),
           Repainted(
               kBalloon, kYellow, kGreen,
               "<path d='M50 6l10 17 19 3-14 13 4 19-19-9-19 9 4-19-14-13 19-3Z' fill='#fff'/>"
               "<path d='M50 68l-18-10v20ZM50 68l18-10v20Z' fill='#F0353C' stroke='#fff' stroke-width='3'/>",
               {70, 165}, 135),
           Swapped("🧁", "🍩", {222, 266}, 115), Swapped("🕒", "⏰", {520, 130}, 110),
           Missing("🚂", {440, 420}, 110), Shrunk("🦜", {645, 280}, 125)}};
}

Level Sea() {
  constexpr auto kCoral =
      "<path d='M50 96V20M50 72Q18 70 18 36M50 58Q82 58 82 24M50 36L36 12' fill='none' stroke='{0}' "
      "stroke-width='14'/>";
  return {
      4,
      "<rect width='720' height='480' fill='#7ED8F5'/><path d='M0 150Q180 110 360 150T720 150V480H0Z' "
      "fill='#64C6F0'/>"
      "<path d='M0 290Q180 330 360 290T720 290V480H0Z' fill='#52B2E8'/><path d='M0 420Q150 380 340 "
      "420T720 405V480H0Z' fill='#FFE2A0'/>"
      "<path d='M30 440q-25-50 0-95t0-95M65 440q25-40 0-75t5-65M690 430q-25-50 0-95t0-95' fill='none' "
      "stroke='#3FBF7F' stroke-width='18'/>"
      "<g fill='none' stroke='#fff' stroke-width='4'><circle cx='300' cy='60' r='14'/><circle cx='280' "
      "cy='105' r='8'/>"
      "<circle cx='600' cy='300' r='11'/><circle cx='620' cy='265' r='7'/><circle cx='120' cy='300' "
      "r='9'/></g>",
      {Same("🐳", {150, 100}, 160), Same("🐙", {370, 265}, 135), Same("🐠", {510, 170}, 70),
       Same("🦀", {300, 435}, 70), Same("🐠", {260, 180}, 55), Same("🐚", {630, 445}, 55),
       Same("🦐", {505, 305}, 55),
       Repainted(kCoral, kPink, kOrange,
                 "<path d='M50 48Q30 44 26 14' fill='none' stroke='#FF9A3D' stroke-width='14'/>"
                 "<path d='M62 50l7 14 15 2-11 10 3 15-14-7-14 7 3-15-11-10 15-2Z' fill='#FFCB52' "
                 "stroke='#fff' stroke-width='4'/>",
                 {170, 378}, 135),
       Swapped("🐟", "🦈", {405, 80}, 125), Swapped("🐡", "🐟", {630, 195}, 120),
       Shrunk("🐢", {170, 245}, 130), Missing("🦑", {590, 75}, 115), Swapped("💎", "👑", {480, 410}, 115)}};
}

// Seven differences. The star at {490, 165} is gone from the second picture, while the two smaller
// ones stay in both and are no targets.
Level Space() {
  constexpr auto kPlanet =
      "<circle cx='50' cy='50' r='30' fill='{0}'/><path d='M22 46C-25 78 60 72 92 38Q100 26 74 32' "
      "fill='none' stroke='#FFE9A8' stroke-width='6'/>";
  std::string sky =
      "<rect width='720' height='480' fill='#4A4A9E'/><path d='M0 250Q300 60 720 150V260Q300 180 0 360Z' "
      "fill='#5B58B5'/>";
  // Remainders scatter the stars the same way in each run: for i = 3, x is 813 % 720 = 93, y is
  // 333 and the radius is 2. The ground is added after them and covers any that reach it.
  for (int i = 0; i < 46; ++i)
    sky += fmt::format("<circle cx='{}' cy='{}' r='{}' fill='#FFF6E8'/>", i * 271 % 720, i * i * 37 % 380,
                       2 + i % 3);
  sky +=
      "<ellipse cx='360' cy='560' rx='520' ry='190' fill='#D3C8F8'/><g fill='#B3A5EC'><ellipse cx='250' "
      "cy='450' rx='46' ry='14'/>"
      "<ellipse cx='450' cy='410' rx='30' ry='10'/><ellipse cx='660' cy='462' rx='36' ry='11'/></g>";
  return {
      1,
      sky,
      {Same("🚀", {350, 190}, 160), Same("🌍", {90, 90}, 120), Same("🤖", {350, 375}, 90),
       Same("🌟", {490, 50}, 50), Same("🌟", {50, 330}, 45), Same("🌕", {490, 290}, 60),
       Repainted(kPlanet, kOrange, kPink,
                 "<path d='M28 38Q50 31 72 38M23 55Q50 47 78 55' fill='none' stroke='#fff' stroke-width='6' "
                 "opacity='.85'/><circle cx='76' cy='74' r='24' fill='#FFF6E8'/>",
                 {620, 85}, 130),
       Swapped("🌛", "🪐", {250, 75}, 115), Swapped("👽", "🐸", {140, 395}, 115),
       Missing("🌟", {490, 165}, 110), Shrunk("🛸", {630, 255}, 135), Swapped("🔭", "📡", {555, 395}, 120),
       Missing("🛰️", {170, 240}, 115)}};
}

}  // namespace

Artwork Level::Picture(bool second) const {
  Artwork picture = Artwork(kPictureSize.x, kPictureSize.y).Svg(scenery);
  // Figures are laid on in list order, so a later one covers an earlier one where they meet.
  for (const Figure& figure : figures)
    picture.Inset(second ? figure.otherLook.value_or(figure.look) : figure.look, figure.center, figure.size);
  return picture;
}

// Built on the first call and kept, so references to a level stay valid. The order runs from three
// differences to seven. The scene chooses the shelf's props by a level's room, not by its place
// here.
const std::vector<Level>& Levels() {
  static const std::vector<Level> levels{Farm(), Beach(), Party(), Sea(), Space()};
  return levels;
}

}  // namespace Hometide::RiddleGame
