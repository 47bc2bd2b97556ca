/*
 * Paints the racer's pictures as seen from above: the player's car, its wreck, the traffic and the
 * road tiles. Each vehicle is built in layers on the same frame, with shadow and tyres first and
 * the body over them, so the order of the calls decides what is seen. A road starts as a whole
 * tile of one land's ground and props; the surface, kerbs, lines and that land's road details are
 * then laid over it. Scattered things take their places from fixed arithmetic rather than chance,
 * so a picture comes out the same each time.
 */
#include "minigames/arcade/racer/props.h"

#include <cmath>

namespace Hometide::Gameboy::Racer {

using namespace Art;

namespace {

// Every vehicle is drawn on this frame.
constexpr int kFrameWidth = 128;
// The nose points to y 0. The middle line is x 64, so the x of a left and right pair add up to
// 128, as with the bubble car's wheels at 17 and 111.
constexpr int kFrameHeight = 192;

/// A soft shadow, a little down and to the right of a rounded box, blurred so that it stays inside the frame.
std::string ShadowOf(float x, float y, float width, float height, float round) {
  // For the bubble car's 100 by 172 box at (14, 12) this gives 20 to 112 across and 20 to 180
  // down. The blur fades out some 12 px beyond, three times its deviation, so the filter area is
  // widened to twice the box; SVG's default of a tenth on each side, 9 px here, would cut it off.
  return fmt::format(
      "<filter id='s' x='-.5' y='-.5' width='2' height='2'><feGaussianBlur stdDeviation='4'/>"
      "</filter><rect x='{}' y='{}' width='{}' height='{}' rx='{}' fill='{}' opacity='.3' "
      "filter='url(#s)'/>",
      x + 6, y + 8, width - 8, height - 12, round, SvgColor(kInk));
}

// `x` and `y` are the top left corner, while `Artwork::Rectangle` takes the centre. The tag goes
// to `Inked` without its angle brackets.
std::string Box(float x, float y, float width, float height, float round, Color fill) {
  return Inked(fmt::format("rect x='{}' y='{}' width='{}' height='{}' rx='{}'", x, y, width, height, round),
               fill);
}

/// A tyre seen from above, with its tread.
void DrawTyre(Artwork& picture, Vec2 center, Vec2 size) {
  picture.Rectangle(center, size, kInk, size.x * 0.4f);
  // A tyre 36 px long gets its treads at -10.8, 0 and 10.8 from its centre. The bound of 0.31
  // leaves room for rounding in the summed steps.
  for (float y = -0.3f; y <= 0.31f; y += 0.3f)
    picture.Rectangle(center + Vec2(0, y * size.y), {size.x * 0.6f, 4}, Lighter(kInk, 0.25f), 2);
}

/// Two bright eyes that look up the road: the vehicle's headlamps.
void DrawHeadlamps(Artwork& picture, float y, float apart, float radius) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 at(kFrameWidth / 2.0f + side * apart / 2, y);
    // `apart` runs from centre to centre: 48 puts the lamps at x 40 and 88. With a radius of 10
    // the white reaches 13, and the pupil of 7 sits 2.5 higher, toward the nose.
    picture.Circle(at, radius + 3, kWhite);
    picture.Circle(at + Vec2(0, -radius * 0.25f), radius * 0.7f, kInk)
        .Circle(at + Vec2(radius * 0.2f, -radius * 0.5f), radius * 0.28f, kWhite);
  }
}

void DrawTailLamps(Artwork& picture, float y, float apart) {
  for (const float side : {-1.0f, 1.0f})
    picture.Rectangle({kFrameWidth / 2.0f + side * apart / 2, y}, {16, 7}, kRed, 3);
}

Artwork BubbleCar(Color color) {
  Artwork car(kFrameWidth, kFrameHeight);
  car.Svg(ShadowOf(14, 12, 100, 172, 48));
  // The tyres go under the body, which starts at x 16, so of a tyre from 8 to 26 only the outer 8
  // px show.
  for (const float y : {52, 146})
    for (const float x : {17, 111}) DrawTyre(car, {x, y}, {18, 36});
  car.Svg(Box(16, 12, 96, 170, 46, color) + Inked("path d='M30 66Q64 44 98 66L92 84Q64 72 36 84Z'", kSky) +
          Box(34, 84, 60, 60, 26, Lighter(color, 0.45f)) +
          Inked("path d='M36 146Q64 156 92 146L90 160Q64 168 38 160Z'", kSky));
  car.Circle({52, 100}, 8, Lighter(color, 0.8f));
  DrawHeadlamps(car, 32, 48, 10);
  DrawTailLamps(car, 174, 52);
  return car;
}

Artwork Bus(Color color) {
  Artwork bus(kFrameWidth, kFrameHeight);
  bus.Svg(ShadowOf(10, 4, 108, 184, 20));
  for (const float y : {40, 156})
    for (const float x : {12, 116}) DrawTyre(bus, {x, y}, {16, 34});
  bus.Svg(Box(12, 4, 104, 184, 20, color) + Inked("path d='M18 12Q64 2 110 12L106 34Q64 28 22 34Z'", kSky));
  // The windows down each side, a stripe along the roof and two hatches in it.
  for (float y = 44; y < 172; y += 22) {
    // Six windows a side, from y 44 to 172. The 9 added to `y` turns a top edge into a centre: the
    // first covers 44 to 62, and 4 px of body stay between it and the next.
    bus.Rectangle({21, y + 9}, {9, 18}, kSky, 3).Rectangle({107, y + 9}, {9, 18}, kSky, 3);
  }
  bus.Rectangle({64, 112}, {14, 136}, kWhite, 5);
  bus.Svg(Box(40, 66, 48, 30, 8, Darker(color, 0.1f)) + Box(40, 132, 48, 30, 8, Darker(color, 0.1f)));
  DrawHeadlamps(bus, 22, 56, 9);
  DrawTailLamps(bus, 182, 70);
  return bus;
}

Artwork Tractor(Color color) {
  Artwork tractor(kFrameWidth, kFrameHeight);
  tractor.Svg(ShadowOf(4, 10, 120, 176, 24));
  for (const float x : {26, 102}) DrawTyre(tractor, {x, 40}, {20, 38});
  // The rear tyres reach x 0 and 128, the very edges of the frame, so they can't grow wider
  // without being cut.
  for (const float x : {16, 112}) DrawTyre(tractor, {x, 148}, {32, 70});
  tractor.Svg(Box(40, 8, 48, 104, 18, color) + Box(20, 104, 88, 80, 22, Darker(color, 0.12f)) +
              Box(38, 120, 52, 50, 16, kInk));
  for (float y = 66; y < 100; y += 10) tractor.Rectangle({64, y}, {30, 4}, Darker(color, 0.3f), 2);
  tractor.Circle({78, 58}, 7, kSlate).Circle({78, 58}, 3.5f, kInk);
  // The farmer's straw hat, seen from above the seat.
  tractor.Emoji("👒", {64, 144}, 54);
  DrawHeadlamps(tractor, 22, 30, 7);
  return tractor;
}

Artwork Truck(Color color, const std::string& load) {
  Artwork truck(kFrameWidth, kFrameHeight);
  truck.Svg(ShadowOf(12, 6, 104, 182, 18));
  for (const float y : {40, 118, 162})
    for (const float x : {14, 114}) DrawTyre(truck, {x, y}, {16, 32});
  truck.Svg(Box(18, 6, 92, 62, 22, color) + Inked("path d='M26 18Q64 8 102 18L98 34Q64 28 30 34Z'", kSky) +
            Box(14, 72, 100, 114, 10, Darker(kOak, 0.1f)) + Box(24, 80, 80, 98, 6, kPine));
  // Two by two, the 40 px loads span 25 to 103 across and 82 to 174 down, just inside the bed of
  // 24 to 104 by 80 to 178.
  for (const float y : {102, 154})
    for (const float x : {45, 83}) truck.Emoji(load, {x, y}, 40);
  DrawHeadlamps(truck, 50, 56, 8);
  DrawTailLamps(truck, 180, 74);
  return truck;
}

Artwork IceCreamVan(Color color) {
  Artwork van(kFrameWidth, kFrameHeight);
  van.Svg(ShadowOf(12, 8, 104, 178, 28));
  for (const float y : {46, 152})
    for (const float x : {13, 115}) DrawTyre(van, {x, y}, {16, 34});
  van.Svg(Box(14, 8, 100, 176, 28, color) + Inked("path d='M24 20Q64 8 104 20L100 40Q64 32 28 40Z'", kSky) +
          Box(24, 52, 80, 122, 16, Lighter(color, 0.55f)));
  // A striped awning, and a cone as big as the roof.
  for (int i = 0; i < 5; ++i)
    van.Rectangle({32.0f + 16 * static_cast<float>(i), 164}, {14, 18}, i % 2 == 0 ? kPink : kWhite, 3);
  // At 76 px the cone takes about 68 to 144 down the roof and so ends before the awning, which
  // starts at 155.
  van.Emoji("🍦", {64, 106}, 76);
  DrawHeadlamps(van, 26, 56, 8);
  return van;
}

Artwork Camper(Color color) {
  Artwork camper(kFrameWidth, kFrameHeight);
  camper.Svg(ShadowOf(12, 6, 104, 182, 30));
  for (const float y : {44, 154})
    for (const float x : {13, 115}) DrawTyre(camper, {x, y}, {16, 34});
  camper.Svg(Box(14, 6, 100, 180, 30, color) +
             Inked("path d='M22 40Q64 26 106 40L102 62Q64 52 26 62Z'", kSky) +
             Box(22, 66, 84, 112, 20, Lighter(color, 0.5f)) +
             Inked("ellipse cx='64' cy='118' rx='20' ry='62'", kYellow));
  camper.Rectangle({64, 118}, {6, 110}, kRed, 3);
  DrawHeadlamps(camper, 22, 60, 9);
  DrawTailLamps(camper, 180, 70);
  return camper;
}

Artwork Snowplough(Color color) {
  Artwork plough(kFrameWidth, kFrameHeight);
  plough.Svg(ShadowOf(6, 6, 116, 182, 18));
  for (const float y : {72, 160})
    for (const float x : {16, 112}) DrawTyre(plough, {x, y}, {18, 40});
  plough.Svg(Box(20, 44, 88, 142, 20, color) + Inked("path d='M30 56Q64 46 98 56L94 76Q64 70 34 76Z'", kSky) +
             Box(30, 88, 68, 90, 14, Lighter(color, 0.4f)) +
             Inked("path d='M4 22Q64 -2 124 22L120 44Q64 24 8 44Z'", kOrange));
  for (float x = 20; x < 110; x += 22) plough.Rectangle({x + 8, 26}, {10, 6}, kWhite, 3);
  plough.Circle({64, 130}, 12, kYellow).Circle({64, 130}, 6, Lighter(kYellow, 0.6f));
  DrawHeadlamps(plough, 88, 54, 8);
  return plough;
}

// The road's tile. Pixels: 96 to a unit; the lanes' middles lie at kLanes.
constexpr float kTileWidth = 576;
// A tile is 12 units long. Mown bands, kerb blocks, fence posts and lamps use steps that divide
// 1152 (192, 48 and 288), so that they carry on unbroken into the next tile.
constexpr float kTileLength = 1152;
constexpr float kMiddle = kTileWidth / 2;
constexpr float kLane = 85;
// Two lanes and 6 px to spare on each side: the surface covers x 112 to 464. The kerbs, laid over
// its edges, take 98 to 114 and 462 to 478, which leaves 0 to 98 and 478 to 576 for the verges.
constexpr float kHalfRoad = 2 * kLane + 6;

/// Something standing on the verge: an emoji with a soft shadow at its foot.
void Prop(Artwork& picture, const char* emoji, Vec2 at, float size) {
  // The shadow goes first, so that the emoji stands on it. For a size of 86 its centre lies 34 px
  // below the emoji's, near the foot at 43.
  picture.Fill(EllipseOutline({size * 0.36f, size * 0.11f}), at + Vec2(4, size * 0.4f),
               Color{0.23f, 0.2f, 0.31f, 0.22f});
  picture.Emoji(emoji, at, size);
}

struct PropAt {
  const char* emoji;
  Vec2 at;
  float size;
};

void Props(Artwork& picture, std::initializer_list<PropAt> props) {
  for (const PropAt& prop : props) Prop(picture, prop.emoji, prop.at, prop.size);
}

/// Bands of lighter and darker grass, as if mown.
void Stripes(Artwork& picture, Color ground, float left, float right) {
  // Half of each 192 px is darkened: 0 to 96, then 192 to 288. The last band ends at 1056, and the
  // plain stretch after it meets the next tile's dark one.
  for (float y = 0; y < kTileLength; y += 192)
    picture.Rectangle({(left + right) / 2, y + 48}, {right - left, 96}, Darker(ground, 0.05f));
}

/// Tiny flowers or sprinkles scattered over a verge, the same on every tile.
void Scatter(Artwork& picture, float left, float right, std::initializer_list<Color> colors, float radius) {
  int i = 0;
  for (float y = 20; y < kTileLength - 20; y += 37, ++i) {
    // Wrapping steps of 53.7 into the verge's width spreads the dots without an obvious grid: on a
    // verge from 12 to 78 they fall at 12, 65.7, 53.4 and so on.
    const float x = left + std::fmod(static_cast<float>(i) * 53.7f, right - left);
    // The colours take turns, so `colors` needs at least one entry, or the remainder would divide
    // by zero.
    picture.Circle({x, y}, radius, std::data(colors)[i % colors.size()]);
  }
}

/// A row of round bushes along the outer edge of a verge, half out of sight.
void Bushes(Artwork& picture, float x, Color color) {
  for (float y = 0; y <= kTileLength; y += 44) {
    const float bulge = std::fmod(y * 0.37f, 10);
    picture.Circle({x, y + 6}, 28 + bulge, Darker(color, 0.12f)).Circle({x, y}, 26 + bulge, color);
    // The highlight sits 8 px toward the road, on the half of the bush that is in sight.
    picture.Circle({x + (x < kMiddle ? 8 : -8), y - 8}, 9, Lighter(color, 0.25f));
  }
}

/// A white rail fence just outside a kerb, seen from above: a rail and square posts.
void Fence(Artwork& picture, float x) {
  picture.Rectangle({x + 3, kTileLength / 2}, {8, kTileLength}, Color{0.23f, 0.2f, 0.31f, 0.15f})
      .Rectangle({x, kTileLength / 2}, {8, kTileLength}, Darker(kCream, 0.15f))
      .Rectangle({x, kTileLength / 2}, {4, kTileLength}, kWhite);
  // Posts stand at 24, 72 and so on to 1128; the half steps at the two ends add up to a whole one
  // across the seam. At x 90 they reach 98, where the kerb begins.
  for (float y = 24; y < kTileLength; y += 48) picture.Svg(Box(x - 8, y - 8, 16, 16, 4, kWhite));
}

/// A cluster of little flowers.
void Posy(Artwork& picture, Vec2 at, Color petals) {
  for (const Vec2 offset : {Vec2(-12, 0), Vec2(10, -8), Vec2(6, 12)}) {
    picture.Fill(FlowerOutline(9), at + offset, petals).Circle(at + offset, 3.5f, kYellow);
  }
}

void Meadow(Artwork& road) {
  const Color grass = Hex(0x9BDB7E);
  // The ground may run under the middle, since `Road` paints the surface and the kerbs over it
  // afterwards.
  road.Rectangle({kMiddle, kTileLength / 2}, {kTileWidth, kTileLength}, grass);
  Stripes(road, grass, 0, kMiddle - kHalfRoad);
  Stripes(road, grass, kMiddle + kHalfRoad, kTileWidth);
  Scatter(road, 12, 78, {kWhite, kYellow}, 3);
  Scatter(road, 496, 566, {kWhite, kYellow}, 3);
  for (const Vec2 posy : {Vec2(60, 220), Vec2(30, 420), Vec2(64, 880), Vec2(520, 300), Vec2(540, 650),
                          Vec2(516, 800), Vec2(534, 1120)})
    Posy(road, posy, posy.x < kMiddle ? kWhite : kPink);
  Bushes(road, 4, Hex(0x6CC454));
  Bushes(road, 572, Hex(0x6CC454));
  Fence(road, 90);
  // Here and in the other lands, 54 and 522 are the middles for big props: at 86 px they span 11
  // to 97 and 479 to 565, just clear of the kerbs.
  Props(road, {{"🏡", {54, 120}, 86},
               {"🌳", {54, 320}, 86},
               {"🐄", {54, 500}, 72},
               {"🌻", {54, 620}, 43},
               {"🌻", {62, 640}, 43},
               {"🏠", {54, 780}, 86},
               {"🌳", {54, 960}, 86},
               {"🐑", {54, 1090}, 60},
               {"🌳", {522, 70}, 86},
               {"🌷", {516, 210}, 41},
               {"🌷", {522, 232}, 41},
               {"🏡", {522, 390}, 86},
               {"🐑", {522, 560}, 65},
               {"🌲", {522, 720}, 86},
               {"🏠", {522, 900}, 86},
               {"🌼", {516, 1050}, 41},
               {"🌼", {522, 1070}, 41}});
}

void Beach(Artwork& road) {
  const Color sand = Hex(0xFFE3A6);
  const Color sea = Hex(0x6FCFEA);
  road.Rectangle({kMiddle, kTileLength / 2}, {kTileWidth, kTileLength}, sand);
  // The sea on the left, with scalloped foam along its shore and a few waves.
  road.Rectangle({46, kTileLength / 2}, {92, kTileLength}, sea);
  // Counting up to the full length puts a circle on both ends of the tile, and the two halves join
  // at the seam.
  for (float y = 0; y <= kTileLength; y += 48) road.Circle({92, y}, 16, kWhite).Circle({86, y}, 15, sea);
  for (const Vec2 wave : {Vec2(44, 90), Vec2(60, 400), Vec2(40, 700), Vec2(58, 990)})
    road.Line({wave - Vec2(14, 0), wave + Vec2(-5, -6), wave + Vec2(5, 0), wave + Vec2(14, -6)}, 4,
              Lighter(sea, 0.6f));

  Scatter(road, 492, 570, {Darker(sand, 0.1f), kWhite}, 3);
  Bushes(road, 574, Hex(0x8ED36B));
  Props(road, {{"⛵", {52, 230}, 62},
               {"🐬", {52, 560}, 52},
               {"🐟", {46, 680}, 30},
               {"⛵", {52, 860}, 58},
               {"🐠", {50, 1080}, 36},
               {"🌴", {522, 90}, 86},
               {"⛱️", {522, 290}, 84},
               {"🦀", {516, 420}, 38},
               {"🌴", {522, 560}, 86},
               {"🏖️", {522, 760}, 77},
               {"🐚", {522, 880}, 36},
               {"⛱️", {522, 1030}, 84}});
}

void Snow(Artwork& road) {
  const Color snow = Hex(0xEEF5FF);
  road.Rectangle({kMiddle, kTileLength / 2}, {kTileWidth, kTileLength}, snow);
  // Drifts heaped up along both kerbs.
  for (float y = 0; y <= kTileLength; y += 64) {
    for (const float x : {92.0f, 484.0f}) {
      road.Circle({x, y + 4}, 22, Hex(0xC9DCF5)).Circle({x, y}, 20, kWhite);
    }
  }
  // The pond fills the gap that the props at 470 and 750 leave on the left, so move them together.
  road.Fill(EllipseOutline({36, 60}), {46, 640}, Hex(0xBFE3F7))
      .Line({{32, 610}, {50, 628}}, 4, kWhite)
      .Line({{40, 650}, {58, 668}}, 4, kWhite);
  Scatter(road, 8, 70, {Hex(0xD7E6FA)}, 5);
  Scatter(road, 506, 568, {Hex(0xD7E6FA)}, 5);
  Bushes(road, 2, Hex(0xD3E4FA));
  Bushes(road, 574, Hex(0xD3E4FA));
  Props(road, {{"🌲", {38, 750}, 50},
               {"🌲", {72, 770}, 44},
               {"🌲", {510, 1110}, 44},
               {"🌲", {540, 140}, 48},
               {"🌲", {54, 100}, 86},
               {"⛄", {54, 300}, 77},
               {"🏠", {54, 470}, 86},
               {"🌲", {54, 840}, 86},
               {"🦌", {54, 1040}, 72},
               {"🎄", {522, 60}, 86},
               {"🌲", {522, 250}, 86},
               {"☃️", {522, 450}, 72},
               {"🏠", {522, 640}, 86},
               {"🐧", {522, 810}, 60},
               {"🌲", {522, 980}, 86}});
}

void Candy(Artwork& road) {
  const Color icing = Hex(0xFFCFE2);
  road.Rectangle({kMiddle, kTileLength / 2}, {kTileWidth, kTileLength}, icing);
  Stripes(road, icing, 0, kMiddle - kHalfRoad);
  Stripes(road, icing, kMiddle + kHalfRoad, kTileWidth);
  int i = 0;
  for (float y = 14; y < kTileLength - 14; y += 29, ++i) {
    for (const float left : {8.0f, 496.0f}) {
      // Adding `left` before the wrap gives each verge its own pattern: the first sprinkle lies at
      // 16 on the left and at 548 on the right. The 74 keeps them within 8 to 82 and 496 to 570.
      const float x = left + std::fmod(static_cast<float>(i) * 41.3f + left, 74);
      road.Rectangle({x, y}, {14, 5}, ToyColor(i + static_cast<int>(left)), 2.5f);
    }
  }
  Bushes(road, 2, Hex(0xFFF0F5));
  Bushes(road, 574, Hex(0xFFF0F5));
  Props(road, {{"🍭", {54, 110}, 86},
               {"🧁", {54, 300}, 77},
               {"🍩", {54, 480}, 74},
               {"🍬", {54, 620}, 53},
               {"🍭", {54, 790}, 86},
               {"🍰", {54, 990}, 74},
               {"🍦", {522, 80}, 77},
               {"🍬", {522, 230}, 53},
               {"🍭", {522, 400}, 86},
               {"🧁", {522, 600}, 77},
               {"🍩", {522, 780}, 74},
               {"🍭", {522, 980}, 86}});
}

void Night(Artwork& road) {
  const Color grass = Hex(0x3E8E8A);
  road.Rectangle({kMiddle, kTileLength / 2}, {kTileWidth, kTileLength}, grass);
  Stripes(road, grass, 0, kMiddle - kHalfRoad);
  Stripes(road, grass, kMiddle + kHalfRoad, kTileWidth);
  Scatter(road, 10, 80, {Hex(0xFFF3A0), Hex(0xB9F5D8)}, 3);
  Scatter(road, 496, 566, {Hex(0xB9F5D8), Hex(0xFFF3A0)}, 3);
  Bushes(road, 2, Hex(0x2F7472));
  Bushes(road, 574, Hex(0x2F7472));
  // The houses' windows are lit: a warm glow round each house.
  for (const Vec2 house : {Vec2(54, 170), Vec2(54, 730), Vec2(522, 260), Vec2(522, 600)}) {
    // These points repeat the houses' places in the list below, so a house that moves needs its
    // glow moved too. The glow comes before the props and reaches 62 px out against a house's 43,
    // so it shows as a ring.
    road.Svg(
        fmt::format("<radialGradient id='g'><stop stop-color='#FFE38A' stop-opacity='.6'/><stop offset='1' "
                    "stop-color='#FFE38A' stop-opacity='0'/></radialGradient><circle cx='{}' cy='{}' r='62' "
                    "fill='url(#g)'/>",
                    house.x, house.y));
  }
  Props(road, {{"🏡", {54, 170}, 86},
               {"🌳", {54, 370}, 86},
               {"🦉", {54, 540}, 58},
               {"🏠", {54, 730}, 86},
               {"⛺", {54, 930}, 79},
               {"🔥", {54, 1040}, 43},
               {"🌳", {522, 60}, 86},
               {"🏠", {522, 260}, 86},
               {"🦔", {522, 460}, 53},
               {"🏡", {522, 600}, 86},
               {"🌳", {522, 820}, 86},
               {"🐈", {522, 1000}, 58}});
}

// Called from `RoadDetails` and not from `Night`, because the light has to fall on the surface
// that `Road` paints after the land.
void NightLamps(Artwork& road) {
  // Lamps along both kerbs, each with a pool of warm light on the road.
  for (float y = 96; y < kTileLength; y += 288) {
    for (const float side : {-1.0f, 1.0f}) {
      const float x = kMiddle + side * (kHalfRoad + 24);
      // The right row is half a step behind: left lamps stand at 96, 384, 672 and 960, right ones
      // at 240, 528, 816 and 1104.
      const float at = side < 0 ? y : y + 144;
      // The pool is centred 56 px in from its lamp, at x 144 or 432. The gradient sets no size of
      // its own, so it fits the circle and fades to nothing at the rim.
      road.Svg(
          fmt::format("<radialGradient id='g'><stop stop-color='#FFE38A' stop-opacity='.8'/><stop "
                      "offset='1' stop-color='#FFE38A' stop-opacity='0'/></radialGradient><circle cx='{}' "
                      "cy='{}' r='96' fill='url(#g)'/>",
                      x - side * 56, at));
      road.Svg(Inked(fmt::format("circle cx='{}' cy='{}' r='11'", x, at), Hex(0xFFF1B5)));
    }
  }
}

/// Flat things on the surface, which the cars drive over: each place marks its road its own way.
void RoadDetails(Artwork& road, LandName land, Color surface) {
  switch (land) {
    case LandName::Meadow:
      // A zebra crossing between the cottages, and two drain covers.
      for (float x = kMiddle - kHalfRoad + 26; x < kMiddle + kHalfRoad - 20; x += 34)
        road.Rectangle({x, 590}, {20, 74}, Lighter(surface, 0.8f), 5);
      for (const Vec2 cover : {Vec2(150, 250), Vec2(424, 860)})
        road.Circle(cover, 17, Darker(surface, 0.18f)).Circle(cover, 11, Darker(surface, 0.08f));
      break;
    case LandName::Beach:
      // Sand blown in from the beach, in thin ripples along the kerbs.
      for (const Vec2 drift : {Vec2(128, 200), Vec2(448, 430), Vec2(128, 760), Vec2(448, 1010)})
        for (const float y : {-24.0f, 0.0f, 24.0f})
          road.Rectangle(drift + Vec2(0, y), {22 - std::abs(y) / 3, 8}, Color{1.0f, 0.89f, 0.65f, 0.8f}, 4);
      break;
    case LandName::Snow:
      // Patches of ice, each with a glint, and snow flecks.
      for (const Vec2 ice : {Vec2(200, 180), Vec2(380, 520), Vec2(160, 820), Vec2(330, 1060)}) {
        road.Fill(EllipseOutline({34, 20}), ice, Color{0.9f, 0.96f, 1.0f, 0.55f});
        road.Line({ice + Vec2(-14, 4), ice + Vec2(8, -8)}, 4, kWhite);
      }
      for (int i = 0; i < 40; ++i) {
        // Forty flecks 28.8 px apart fill the 1152 px. Their x wraps within 312 px, from 132 to
        // 444, which keeps them off the kerbs: number 4 gives 389.2, less 312 is 77.2, so x 209.2.
        const Vec2 at(kMiddle - kHalfRoad + 20 + std::fmod(static_cast<float>(i) * 97.3f, 2 * kHalfRoad - 40),
                      static_cast<float>(i) * 28.8f + 14);
        road.Circle(at, 3.5f, Color{1, 1, 1, 0.7f});
      }
      break;
    case LandName::Candy:
      // Sprinkles all over the chocolate.
      for (int i = 0; i < 60; ++i) {
        const Vec2 at(kMiddle - kHalfRoad + 20 + std::fmod(static_cast<float>(i) * 61.7f, 2 * kHalfRoad - 40),
                      static_cast<float>(i) * 19.2f + 10);
        road.Rectangle(at, {12, 5}, ToyColor(i), 2.5f);
      }
      break;
    // The studs at 72, 168 and so on fall midway between the dashes, which `Road` centres at 24,
    // 120 and so on.
    case LandName::Night:
      // Studs that shine between the dashes, and the lamps' warm pools of light.
      for (float y = 72; y < kTileLength; y += 96)
        for (const float line : {-kLane, 0.0f, kLane}) road.Circle({kMiddle + line, y}, 4, Hex(0xFFE38A));
      NightLamps(road);
      break;
  }
}

struct RoadPaint {
  Color kerb, otherKerb, line;
};

RoadPaint PaintOf(LandName land) {
  switch (land) {
    case LandName::Meadow: return {kRed, kWhite, kWhite};
    case LandName::Beach: return {kTeal, kWhite, kWhite};
    case LandName::Snow: return {kRed, kWhite, kWhite};
    case LandName::Candy: return {kRed, kWhite, kCream};
    case LandName::Night: return {kYellow, kInk, Hex(0xFFE38A)};
  }
  return {};
}

}  // namespace

Artwork RacingCar(Color color, int number) {
  Artwork car(kFrameWidth, kFrameHeight);
  car.Svg(ShadowOf(10, 8, 108, 180, 30));
  for (const float x : {19, 109}) DrawTyre(car, {x, 52}, {24, 40});
  for (const float x : {16, 112}) DrawTyre(car, {x, 152}, {30, 50});
  const Color trim = Darker(color, 0.25f);
  car.Svg(
      Box(14, 8, 100, 20, 9, trim) +
      Inked("path d='M64 14Q80 14 84 40L88 78Q112 88 110 128Q108 164 92 174H36Q20 164 18 128Q16 88 40 78L44 "
            "40Q48 14 64 14Z'",
            color) +
      fmt::format("<rect x='56' y='18' width='16' height='154' rx='6' fill='{}'/>", SvgColor(kWhite)) +
      Inked("circle cx='64' cy='52' r='16'", kWhite) + Box(40, 86, 48, 62, 22, kInk));
  car.Text(std::to_string(number), {64, 53}, 24, kInk);
  // The driver's helmet, with its visor toward the front.
  car.Svg(Inked("circle cx='64' cy='116' r='19'", kYellow) +
          Inked("path d='M50 108Q64 94 78 108L76 114Q64 106 52 114Z'", kSky));
  car.Rectangle({64, 126}, {6, 14}, kWhite, 3);
  // The rear wing starts at 168 and comes after the hull, so that it covers the tail and the end
  // of the white stripe; its lamps follow on top.
  car.Svg(Box(10, 168, 108, 20, 9, trim));
  for (const float x : {30, 98}) car.Rectangle({x, 178}, {14, 8}, kRed, 3);
  return car;
}

// Painting the same car in a darker colour keeps the frame and outline, so that the wreck can take
// the car's place without a jump.
Artwork WreckedCar(Color color, int number) {
  return RacingCar(Darker(color, 0.4f), number).Emoji("💫", {64, 90}, 90);
}

// `load` counts for a truck only; the other kinds ignore it.
Artwork Traffic(VehicleKind kind, Color color, const std::string& load) {
  switch (kind) {
    case VehicleKind::BubbleCar: return BubbleCar(color);
    case VehicleKind::Bus: return Bus(color);
    case VehicleKind::Tractor: return Tractor(color);
    case VehicleKind::Truck: return Truck(color, load);
    case VehicleKind::IceCreamVan: return IceCreamVan(color);
    case VehicleKind::Camper: return Camper(color);
    case VehicleKind::Snowplough: return Snowplough(color);
  }
  return BubbleCar(color);
}

Artwork Road(LandName land, Color surface) {
  Artwork road(static_cast<int>(kTileWidth), static_cast<int>(kTileLength));
  // Has to come first, since each land fills the whole tile, middle included.
  switch (land) {
    case LandName::Meadow: Meadow(road); break;
    case LandName::Beach: Beach(road); break;
    case LandName::Snow: Snow(road); break;
    case LandName::Candy: Candy(road); break;
    case LandName::Night: Night(road); break;
  }
  const RoadPaint paint = PaintOf(land);
  road.Rectangle({kMiddle, kTileLength / 2}, {2 * kHalfRoad, kTileLength}, surface);
  for (const float side : {-1.0f, 1.0f})
    road.Rectangle({kMiddle + side * (kHalfRoad - 14), kTileLength / 2}, {8, kTileLength},
                   Darker(surface, 0.06f));
  // Soft patches of newer tar, so that the surface is seen to move.
  for (const Vec2 patch : {Vec2(150, 140), Vec2(330, 420), Vec2(240, 700), Vec2(420, 930), Vec2(180, 1060)})
    road.Rectangle(patch, {70, 34}, Darker(surface, 0.05f), 17);
  // Kerb blocks of 48 px, 24 of them, fill the 1152 px. The even count matters: a tile ends on the
  // second colour and the next begins on the first.
  for (int i = 0; i < 24; ++i) {
    const float y = 48.0f * static_cast<float>(i) + 24;
    for (const float side : {-1.0f, 1.0f})
      road.Rectangle({kMiddle + side * (kHalfRoad + 6), y}, {16, 48},
                     i % 2 == 0 ? paint.kerb : paint.otherKerb);
    // Only the first of every two blocks gets dashes, 44 px long: at 2 to 46, 98 to 142 and so on.
    if (i % 2 == 1) continue;
    for (const float line : {-kLane, 0.0f, kLane})
      road.Rectangle({kMiddle + line, y}, {7, 44}, paint.line, 3.5f);
  }
  for (const float side : {-1.0f, 1.0f})
    road.Rectangle({kMiddle + side * (kHalfRoad - 22), kTileLength / 2}, {5, kTileLength}, paint.line);
  // Comes last, so that a crossing, ice or sprinkles lie over the patches, dashes and edge lines.
  RoadDetails(road, land, surface);
  return road;
}

}  // namespace Hometide::Gameboy::Racer
