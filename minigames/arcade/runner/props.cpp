/*
 * Draws the rabbit, its separate feet and the finishing flag as vector pictures, which the scene
 * turns into sprites.
 */
#include "minigames/arcade/runner/props.h"

namespace Hometide::Gameboy::Runner {

using namespace Art;

Artwork Rabbit(Color fur, Color scarf) {
  Artwork rabbit(160, 208);
  // Later shapes cover earlier ones, so the head goes on after the ears and scarf to hide where
  // they join: the upright ear reaches down to about y 79, and the head begins at 65. Each ear
  // turns about its own centre.
  rabbit
      .Svg(Inked("circle cx='34' cy='172' r='15'", kWhite) +
           Inked("ellipse cx='76' cy='166' rx='36' ry='34'", fur) +
           Inked("ellipse cx='84' cy='42' rx='14' ry='37' transform='rotate(-6 84 42)'", fur) +
           Inked("ellipse cx='54' cy='48' rx='15' ry='38' transform='rotate(-28 54 48)'", fur) +
           "<ellipse cx='54' cy='48' rx='6' ry='25' fill='#FF9DB0' transform='rotate(-28 54 48)'/>" +
           Inked("path d='M50 136L12 126L18 140L8 152L52 150Q80 166 112 146V130Z'", scarf) +
           Inked("ellipse cx='86' cy='104' rx='48' ry='39'", fur) +
           Inked("ellipse cx='92' cy='170' rx='16' ry='9'", fur))
      .Circle({88, 118}, 9, Lighter(kBlush, 0.25f))
      .Circle({131, 104}, 7, kPink)
      .Line({{110, 120}, {117, 124}, {124, 120}}, 4, kInk);
  DrawEye(rabbit, {104, 97}, 10);
  return rabbit;
}

Artwork Foot(Color fur) { return Artwork(56, 32).Svg(Inked("ellipse cx='28' cy='16' rx='23' ry='12'", fur)); }

Artwork FlagPole() {
  // The pole ends at 330, below the picture's 320, so its foot is cut off without an outline. The
  // knob covers its top.
  return Artwork(48, 320).Svg(Inked("rect x='17' y='30' width='14' height='300'", kCream) +
                              Inked("circle cx='24' cy='22' r='18'", kGold));
}

Artwork Pennant() {
  return Artwork(144, 112).Svg(Inked("path d='M4 6L138 56L4 106Z'", kRed)).Emoji("🥕", {46, 56}, 52);
}

}  // namespace Hometide::Gameboy::Runner
