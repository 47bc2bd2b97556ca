/*
 * Paints the worlds of the console games and sets them before the screen's camera. `LandOf`
 * supplies colours and emoji, the picture functions turn them into artwork, and `AddSideView`
 * stacks the results and hands all but the sky to `Parallax`. Those strips repeat sideways, so
 * their left and right edges have to match.
 */
#include "minigames/arcade/console/world.h"

#include "engine/physics2d/collider_2d.h"
#include "minigames/arcade/console/parallax.h"

namespace Hometide::Gameboy {

using namespace Art;

namespace {

// The repeated strips are 768 pixels wide, so 96 pixels make a unit and a strip 256 pixels high
// stands 2.67 units tall.
constexpr float kTileWidth = 8;  // units; 768 pixels

Artwork Sky(const Land& land) {
  return Artwork(512, 512)
      .Svg(fmt::format("<linearGradient id='g' x2='0' y2='1'><stop stop-color='{}'/><stop offset='.7' "
                       "stop-color='{}'/></linearGradient><rect width='512' height='512' fill='url(#g)'/>",
                       SvgColor(land.skyTop), SvgColor(land.skyBottom)))
      .Emoji(land.sun, {420, 90}, 84);
}

Artwork Mountains(const Land& land) {
  Artwork picture(768, 512);
  for (const Vec2 cloud : {Vec2(110, 70), Vec2(370, 150), Vec2(620, 100)}) {
    const Color color = Lighter(land.skyBottom, 0.8f);
    picture.Rectangle(cloud, {130, 40}, color, 20)
        .Circle(cloud + Vec2(-16, -20), 30, color)
        .Circle(cloud + Vec2(22, -14), 23, color);
  }
  return picture.Svg(fmt::format(
      "<path fill='{}' d='M0 400Q40 400 120 280Q150 240 180 280L270 380L340 320Q365 300 390 322L450 370L550 "
      "240Q580 205 610 240Q720 400 768 400V512H0Z'/><path fill='#fff' opacity='.6' d='M102 306L120 280Q150 "
      "240 "
      "180 280L204 306Q178 326 156 304Q130 326 102 306M524 274L550 240Q580 205 610 240L634 274Q606 296 582 "
      "272Q556 296 524 274'/>",
      SvgColor(land.mountains)));
}

// The trees are painted first, so that the hill covers their feet.
Artwork Hills(const Land& land) {
  return Artwork(768, 256)
      .Emoji(land.tree, {170, 78}, 104)
      .Emoji(land.tree, {255, 104}, 70)
      .Emoji(land.tree, {580, 118}, 86)
      .Svg(fmt::format(
          "<path fill='{}' d='M0 180C70 180 90 116 180 116S310 190 400 190S500 150 580 150S700 180 "
          "768 180V256H0Z'/>",
          SvgColor(land.hills)));
}

/// Its surface is 48 pixels from the top.
Artwork Ground(const Land& land) {
  Artwork picture(768, 256);
  picture.Rectangle({384, 160}, {768, 192}, land.soil);
  // The turf circles at i = 0 and 16 sit on the two edges, so their halves join where tiles meet.
  // The pebbles, at odd i, keep clear of the edges.
  for (int i = 0; i <= 16; ++i) {
    const float x = static_cast<float>(i) * 48;
    picture.Circle({x, 82}, 26, Darker(land.soil, 0.15f)).Circle({x, 74}, 26, land.turf);
    if (i % 2 == 1) picture.Rectangle({x, 130 + i * 37 % 90}, {28, 14}, Lighter(land.soil, 0.3f), 7);
  }
  picture.Rectangle({384, 62}, {768, 28}, land.turf).Rectangle({384, 52}, {768, 8}, Lighter(land.turf));
  for (const float x : {90, 330, 400, 640}) picture.Emoji(land.flower, {x, 76}, 30);
  return picture;
}

}  // namespace

// The name is the row's index, so the rows must keep the order of the enumerators.
const Land& LandOf(LandName name) {
  // clang-format off
  static const Land lands[] = {
      {Hex(0x4DB8F0), Hex(0xD6F3FF), Hex(0x9ED3EE), Hex(0xA5E28C), kGreen, Hex(0xD99A5B), "🌞", "🌳", "🌼"},
      {Hex(0xFF9E7A), Hex(0xFFEDB8), Hex(0xFFC29B), Hex(0x6FD8D8), Hex(0xFFDD87), Hex(0xF0AE62), "🌞", "🌴", "🐚"},
      {Hex(0x7FA8F5), Hex(0xE4F0FF), Hex(0xB3C6F5), Hex(0xD7E9FF), kWhite, Hex(0x8FC4EE), "🌈", "🌲", "💎"},
      {Hex(0xFF9CC8), Hex(0xFFE8F2), Hex(0xD9BDF8), Hex(0xA8EBD6), Hex(0xFF8FB1), Hex(0xA8683F), "🍩", "🍭", "🍬"},
      {Hex(0x3A3690), Hex(0x9B7FE0), Hex(0x6F62C4), Hex(0x5079B8), Hex(0x3FC4B0), Hex(0x54468F), "🌛", "🏡", "🌟"},
  };
  // clang-format on
  return lands[static_cast<int>(name)];
}

SpriteRenderer& AddSprite(Object& parent, std::string name, const Artwork& picture, float width, int order,
                          Vec3 localPosition) {
  auto& sprite = parent.AddChild(std::move(name), localPosition)
                     .SetLayer(kScreenLayer)
                     .Add<SpriteRenderer>(picture.ToTexture(), picture.SizeAtWidth(width));
  sprite.sortingOrder = order;
  return sprite;
}

void AddTrigger(Object& parent, const char* tag, Vec2 size, Vec2 offset) {
  parent.AddChild(tag).SetTag(tag).Add<BoxCollider2D>(size, offset).isTrigger = true;
}

void AddSideView(Camera& camera, const Land& land, float groundY) {
  // A child of the camera, so it does not scroll, and 1% wider than the view, so that its edges
  // stay outside.
  AddSprite(camera.object(), "Sky", Sky(land), camera.orthographicSize * 2.02f, kSkyOrder, kForward * 70.0f);
  // In a view 6 wide, the first tile reaches from -6 to 2 about the camera and the second from
  // there to almost 10, which covers the visible -3 to 3.
  Object& scenery = NewObject("Scenery", {camera.object().Position().x - 2, groundY, 0});
  // The ground's picture is 2.67 units tall, so its top lies at -0.83 + 1.33 = 0.5, and its
  // surface, 48 pixels or 0.5 units lower, comes out at `groundY`.
  camera.object().Add<Parallax>().levels = {
      AddSprite(scenery, "Mountains", Mountains(land), kTileWidth, kFarOrder, {0, 2.2f, 55}).object(),
      AddSprite(scenery, "Hills", Hills(land), kTileWidth, kNearOrder, {0, 0.9f, 22}).object(),
      AddSprite(scenery, "Ground", Ground(land), kTileWidth, kGroundOrder, {0, -0.83f, 5}).object()};
}

// Takes an element's name and attributes without the angle brackets, such as circle r='9', and
// outlines it in a darker shade of its fill.
std::string Inked(const std::string& element, Color fill) {
  return fmt::format("<{} fill='{}' stroke='{}' stroke-width='5'/>", element, SvgColor(fill),
                     SvgColor(Darker(fill, 0.5f)));
}

void DrawEye(Artwork& picture, Vec2 center, float radius) {
  picture.Circle(center, radius, kInk).Circle(center + Vec2(0.3f, -0.35f) * radius, radius * 0.38f, kWhite);
}

Artwork Chequers(int rows) {
  constexpr int kSquare = 32;
  Artwork picture(2 * kSquare, rows * kSquare, kWhite);
  // One dark square a row, on alternate sides: row 0 has its centre at (16, 16), row 1 at (48,
  // 48).
  for (int row = 0; row < rows; ++row)
    picture.Rectangle((Vec2(row % 2, row) + 0.5f) * Vec2(kSquare), Vec2(kSquare), kInk);
  return picture;
}

// The largest star goes first, since the later ones are painted over it.
Artwork Bang() {
  return Artwork(128, 128)
      .Fill(StarOutline(62, 9, 0.62f), {64, 64}, kOrange)
      .Fill(StarOutline(44, 9, 0.6f), {64, 64}, kYellow)
      .Fill(StarOutline(22, 5), {64, 64}, kWhite);
}

}  // namespace Hometide::Gameboy
