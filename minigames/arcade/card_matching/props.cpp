#include "minigames/arcade/card_matching/props.h"

namespace Hometide::CardMatching {

using namespace Art;

namespace {

constexpr Vec2 kMiddle{128, 162};

Artwork Panel(Color color) { return Artwork(256, 324).Rectangle(kMiddle, kMiddle * 2.0f, color, 26); }

Artwork Back(Color color) {
  Artwork back = Panel(color);
  for (int row = 0; row < 7; ++row) {
    for (int column = row % 2; column < 5; column += 2)
      back.Fill(StarOutline(15), kMiddle + Vec2(column - 2, row - 3) * Vec2(46, 42), Lighter(color, 0.35f));
  }
  return back.Circle(kMiddle, 70, color).Circle(kMiddle, 60, kCream).Text("?", kMiddle, 104, Darker(color));
}

}  // namespace

Model CardModel(Color back, const std::string& emoji, Color ground) {
  const Artwork face = Panel(ground).Circle(kMiddle, 112, Lighter(ground, 0.65f)).Emoji(emoji, kMiddle, 190);
  const auto printed = [](const Artwork& picture) {
    return Model().Card(picture, kUp * (kCardSize.y / 2 + 0.004f), 0.88f, kFaceUp);
  };
  const Outline outline = RoundedRectOutline({kCardSize.x, kCardSize.z}, 0.14f);
  return Model(Extrude(kZero, outline, kCardSize.y, kWhite, 0.03f).Turned(kFaceUp))
      .Add(printed(Back(back)))
      .Add(printed(face), kZero, {0, 0, 180});
}

}  // namespace Hometide::CardMatching
