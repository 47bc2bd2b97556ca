/*
 * Supplies artwork for the designs: a logo drawn from inline SVG, and a poster that is layered
 * from a band, a pale disc, an emoji and scattered icons.
 */
#include "screens/optin/views/pictures.h"

namespace Hometide {

using namespace Art::Ui;

Sprite VideoLogo() {
  return SvgSprite(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
    <rect x="4" y="18" width="92" height="70" rx="22" fill="#B8244A"/>
    <rect x="4" y="13" width="92" height="68" rx="22" fill="#F0353C"/>
    <path d="M42 35 L63 47 L42 59 Z" fill="#FFF" stroke="#FFF" stroke-width="8" stroke-linejoin="round"/>
  </svg>)",
                   {180, 180});
}

// The width comes from the card, which must therefore have its size already. On a card 900 wide, a
// height of 520 gives a band of 840 x 520 with its middle 290 below the top, which leaves 30 free
// above and at each side.
void AddPoster(Object& card, const std::string& emoji, Color color, float height) {
  constexpr float kMargin = 30;
  const Vec2 size{card.Require<RectTransform>().Size().x - 2 * kMargin, height};
  Object& poster =
      AddPicture(card, "Poster", RoundedRect(44), FromTop(kMargin + height / 2, size), color).object();
  AddPicture(poster, "Glow", Disc(), {.size = Vec2(height * 0.86f)}, kWhite.WithAlpha(0.6f));
  AddPicture(poster, "Icon", Emoji(emoji), {.size = Vec2(height * 0.56f)});

  struct Sprinkle {
    const char* icon;
    Vec2 place;  // shares of the poster's size, from its middle
    float size;
    float turn;
  };

  static constexpr Sprinkle kSprinkles[] = {
      {"star", {-0.37f, 0.27f}, 110, 14},  {"heart", {-0.41f, -0.05f}, 64, -12},
      {"star", {-0.33f, -0.31f}, 76, -20}, {"heart", {0.37f, 0.28f}, 92, -16},
      {"star", {0.42f, -0.02f}, 60, 10},   {"star", {0.34f, -0.3f}, 100, -10}};
  for (const Sprinkle& sprinkle : kSprinkles) {
    // Places scale with the poster, sizes do not. On 840 x 520 the first star sits at (-310.8,
    // 140.4) and is 110 large.
    AddPicture(poster, "Sprinkle", Icon(sprinkle.icon), {sprinkle.place * size, Vec2(sprinkle.size)})
        .object()
        .SetLocalEuler({0, 0, sprinkle.turn});
  }
}

}  // namespace Hometide
