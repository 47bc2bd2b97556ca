/*
 * Builds room decorations as models out of simple shapes, with flat pictures stretched over thin
 * boxes or laid on as cards. The functions keep no state and return a new model for each call.
 * Pieces for the wall stand out from it toward negative z, and standing ones rise from y = 0.
 * Larger pieces are put together from smaller ones: a window from a frame, a view and curtains, a
 * plant from a pot and leaves, a row or stack from single books.
 */
#include "art/props/decor.h"

namespace Hometide::Art::Props {
namespace {

/// A closed, round-cornered frame in the plane at `z`.
Shape Frame(Vec2 size, float z, float radius, Color color, float bend) {
  // The path starts and ends in the middle of the bottom side. That leaves all four corners inside
  // it, where `Pipe` can round them, and the two ends meet on a straight run.
  const Vec2 half = size / 2.0f;
  return Pipe({{0, -half.y, z},
               {-half.x, -half.y, z},
               {-half.x, half.y, z},
               {half.x, half.y, z},
               {half.x, -half.y, z},
               {0, -half.y, z}},
              radius, color, bend);
}

Artwork GardenView() {
  return Artwork(256, 256).Svg(R"(
    <linearGradient id='sky' x2='0' y2='1'><stop stop-color='#7fcdf8'/><stop offset='1' stop-color='#e6f8ff'/></linearGradient>
    <rect width='256' height='256' fill='url(#sky)'/>
    <circle cx='178' cy='62' r='36' fill='#fff6c0' opacity='.5'/><circle cx='178' cy='62' r='25' fill='#ffe27a'/>
    <path d='M52 92h54M68 78h18M160 152h50M178 141h14' stroke='#fff' stroke-width='24'/>
    <ellipse cx='200' cy='262' rx='150' ry='72' fill='#b4e69a'/><ellipse cx='40' cy='276' rx='160' ry='74' fill='#8fd878'/>
    <path d='M78 214v-30' stroke='#b98052' stroke-width='8'/><circle cx='78' cy='170' r='24' fill='#63c46a'/>)");
}

/// The same hills after dark: a moon, stars and the lit windows of a house across the garden.
Artwork NightView() {
  // Later elements paint over earlier ones: the circle in a sky colour bites into the moon and
  // leaves a crescent, so it has to follow it.
  return Artwork(256, 256).Svg(R"(
    <linearGradient id='sky' x2='0' y2='1'><stop stop-color='#3b3f8f'/><stop offset='1' stop-color='#8a7fd0'/></linearGradient>
    <rect width='256' height='256' fill='url(#sky)'/>
    <circle cx='180' cy='60' r='38' fill='#fff3c4' opacity='.25'/><circle cx='180' cy='60' r='24' fill='#fff1b8'/>
    <circle cx='190' cy='52' r='20' fill='#4a4c9c'/>
    <g fill='#fff6d0'><circle cx='40' cy='40' r='5'/><circle cx='96' cy='70' r='3.5'/><circle cx='124' cy='28' r='4'/>
    <circle cx='228' cy='120' r='3.5'/><circle cx='60' cy='118' r='3'/><circle cx='150' cy='108' r='3'/></g>
    <ellipse cx='200' cy='262' rx='150' ry='72' fill='#5f6fb0'/><ellipse cx='40' cy='276' rx='160' ry='74' fill='#4c5c9e'/>
    <path d='M150 200v-34l26-22 26 22v34z' fill='#6a5fae'/><rect x='164' y='172' width='24' height='20' rx='4' fill='#ffd966'/>
    <path d='M78 214v-30' stroke='#6b4f6a' stroke-width='8'/><circle cx='78' cy='170' r='24' fill='#3f7f78'/>)");
}

/// The right-hand curtain, gathered by a tie.
Model Curtain(Vec2 window, Color color) {
  const float top = window.y / 2 + 0.09f;
  // Below the middle of the window, which is at y = 0: a height of 1 puts the tie at -0.18.
  const float tie = -window.y * 0.18f;
  const float edge = window.x / 2 + 0.14f;
  Model curtain(Finishes::kCloth);
  // The folds start from the outer edge and draw together at the tie: the four are spread over
  // 0.255 at the top, 0.075 at the tie and 0.156 at the bottom. Alternate shades keep them apart
  // to the eye.
  for (int fold = 0; fold < 4; ++fold) {
    const Color shade = fold % 2 ? Lighter(color, 0.18f) : color;
    curtain.Add(TaperedTube({{edge - fold * 0.085f, top, 0, 0.052f},
                             {edge - fold * 0.07f, (top + tie) / 2, 0, 0.052f},
                             {edge - 0.03f - fold * 0.025f, tie, 0, 0.03f},
                             {edge - fold * 0.052f, -top, 0, 0.044f}},
                            shade));
  }
  return curtain.Add(Box({edge - 0.068f, tie, 0}, {0.16f, 0.05f, 0.09f}, kCream, 0.025f));
}

Shape Pot(float radius, float height, Color color) {
  // The profile climbs the outside, steps out for the rim, turns over it and dips back inside,
  // where the brown of the soil begins at 0.86 of the height.
  return Lathe({{radius * 0.68f, 0},
                {radius * 0.9f, height * 0.72f},
                {radius, height * 0.72f, Lighter(color, 0.25f)},
                {radius, height},
                {radius * 0.82f, height},
                {radius * 0.8f, height * 0.86f, kBrown}},
               color);
}

}  // namespace

Model Window(Vec2 size, Color curtains, Hour hour) {
  Model window(Frame(size, -0.02f, 0.04f, kWhite, 0.07f));
  window.Add(Box({0, 0, -0.02f}, {0.035f, size.y, 0.035f}, kWhite))
      .Add(Box({0, 0, -0.02f}, {size.x, 0.035f, 0.035f}, kWhite))
      .Add(Box({0, -size.y / 2 - 0.03f, -0.05f}, {size.x + 0.18f, 0.05f, 0.14f}, kWhite))
      .Add(Box({0, 0, -0.004f}, {size, 0.008f}, kWhite, 0),
           Stretched(hour == Hour::Night ? NightView() : GardenView()), Finishes::kUnlit);
  // A fully transparent curtain colour means no curtains, and then no rod either.
  if (curtains.a == 0) return window;
  const Vec3 finial(size.x / 2 + 0.24f, size.y / 2 + 0.11f, -0.12f);
  // Built once for the right side; scaling x by -1 makes the left one.
  const Model curtain = Curtain(size, curtains);
  return window.Add(Capsule(WithX(finial, -finial.x), finial, 0.018f, kOak))
      .AddPair(Sphere(finial, 0.04f, kOak))
      .Add(curtain, {0, 0, -0.13f})
      .Add(curtain.Scaled({-1, 1, 1}), {0, 0, -0.13f});
}

Model PictureFrame(const Artwork& picture, float width, Color frame) {
  const float rim = width * 0.055f;
  // The frame's tube runs along the picture's edge and sticks out by one rim, so the whole is
  // `width` wide: at 1 the rim is 0.055 and the picture 0.89. The height follows from the
  // picture's proportions.
  const Vec2 size = picture.SizeAtWidth(width - 2 * rim);
  return Model(Frame(size, -rim, rim, frame, rim * 2))
      .Add(Box({0, 0, -rim / 2}, {size, rim}, kWhite, 0), Stretched(picture), Finishes::kWall);
}

Model PictureFrame(std::string emoji, float width, Color frame, Color ground) {
  return PictureFrame(Artwork(160, 184, ground).Emoji(std::move(emoji), {80, 92}, 112), width, frame);
}

Model Clock(Color color) {
  Model clock(Torus({0, 0, -0.028f}, 0.152f, 0.028f, color).Turned(kFaceUp));
  clock.Add(Rod(kZero, {0, 0, -0.03f}, 0.15f, kWhite));
  Artwork face(128, 128);
  // The marks stand 52 from the middle of a face that is 64 to its edge. Every third one is larger
  // and in the clock's own colour.
  for (int hour = 0; hour < 12; ++hour) {
    const Vec3 mark = Euler(0, 0, hour * 30) * kUp * 52.0f;
    face.Circle(Vec2(mark) + 64.0f, hour % 3 ? 2.5f : 5, hour % 3 ? kSlate : color);
  }
  // Both hands are one line bent at the middle, about 26 long on one side and 37 on the other. The
  // knob is drawn last to cover the bend.
  face.Line({{42, 50}, {64, 64}, {94, 42}}, 7, kInk).Circle({64, 64}, 7, color);
  // Lies 0.002 in front of the white disc, so that the two surfaces don't fight.
  return clock.Card(face, {0, 0, -0.032f}, 0.25f);
}

Model Mirror(Vec2 size, Color frame) {
  // Less than half the shorter side, so the outline keeps a little straight edge.
  const float round = std::min(size.x, size.y) * 0.45f;
  const Artwork glass = Artwork(128, 128, Hex(0xD9F1FC))
                            .Svg(
                                "<path d='M0 128L128 40V128z' fill='#c6e7f9'/><path d='M22 56L58 26' "
                                "stroke='#fff' stroke-width='9'/>"
                                "<path d='M30 68L76 30' stroke='#fff' stroke-width='3.5'/>");
  // The glass is 0.05 smaller on each side and its corner radius is smaller by the same amount,
  // which keeps the rim equally wide round the corners. The shorter side must be over 0.112, or
  // the inner radius would be negative.
  return Model(Extrude({0, 0, -0.02f}, RoundedRectOutline(size, round), 0.04f, frame, 0.02f))
      .Add(Extrude({0, 0, -0.04f}, RoundedRectOutline(size - 0.1f, round - 0.05f), 0.008f, kWhite),
           Stretched(glass), Finishes::kUnlit);
}

Model Bunting(float width, float sag) {
  constexpr Color kFlags[] = {Hex(0xFF8FAB), Hex(0xFFD65C), kWhite, Hex(0xA996F5), Hex(0xFFA766)};
  // A parabola that is 0 at both ends and `-sag` in the middle. With a width of 2 and a sag of
  // 0.3, x = 0.5 hangs at -0.225.
  const auto droop = [=](float x) { return sag * (4 * x * x / (width * width) - 1); };
  const auto string = [=](float t) {
    return Vec4((t - 0.5f) * width, droop((t - 0.5f) * width), -0.05f, 0.008f);
  };
  Model bunting = Model().Add(Model(SweptTube(string, kWhite, 20)));
  // One flag for each full 0.22, and at least one: a width of 1 gets 4.
  const int count = std::max(1, int(width / 0.22f));
  for (int i = 0; i < count; ++i) {
    // Centres the row: four flags hang at -0.33, -0.11, 0.11 and 0.33.
    const float x = (i - (count - 1) / 2.0f) * 0.22f;
    const Model flag(Extrude(kZero, {{-0.1f, 0}, {0.1f, 0}, {0, -0.22f}}, 0.014f, kFlags[i % 5], 0.012f),
                     Finishes::kMatte);
    // Turns the flag to the slope of the string, the derivative of `droop`. In the example above
    // that is 0.3, or about 17 degrees.
    bunting.Add(flag, {x, droop(x), -0.05f}, {0, 0, std::atan(8 * sag * x / (width * width)) * kRadToDeg});
  }
  return bunting;
}

Model PendantLamp(Color shade) {
  // The origin is the middle of the shade's lower rim, with the bulb round it. The cord ends at y
  // = 3, so a lamp that hangs lower than that under the ceiling shows its end.
  return Model()
      .Add(Model(Lathe({{0.2f, 0}, {0.19f, 0.1f}, {0.1f, 0.19f}, {0.035f, 0.2f, kCream}, {0.03f, 0.26f}},
                       shade))
               .Add(Sphere(kZero, 0.065f, kButter), Finishes::kEmissive))
      .Add(Model(Rod({0, 0.2f, 0}, {0, 3, 0}, 0.008f, kCream)));
}

Model Lamp(Color shade, float height) {
  const float radius = 0.09f + height * 0.08f;
  // The shade takes up the top 1.4 radii: at a height of 0.5 the radius is 0.13 and the neck is at
  // 0.318. Below a height of about 0.19 the stem's top would drop under its foot.
  const float neck = height - radius * 1.4f;
  return Model(Lathe({{radius * 0.7f, 0}, {radius * 0.7f, 0.03f}, {0.02f, 0.06f}, {0.016f, neck + 0.02f}},
                     kOak, 0.02f))
      .Add(Lathe({{radius, neck}, {radius * 0.95f, neck + 0.03f, shade}, {radius * 0.6f, height}}, kWhite),
           Finishes::kEmissive);
}

Model Plant(Color pot) {
  Model plant(Pot(0.15f, 0.25f, pot));
  // Later leaves are shorter and lean out more: the stalks go from 0.26 to 0.1 and the tilt from 8
  // to 48 degrees. Steps of 137.5 degrees, the golden angle, keep leaves from lining up.
  for (int i = 0; i < 9; ++i) {
    const Color green = i % 2 ? Hex(0x55BE62) : Hex(0x7AD36A);
    const float stalk = 0.26f - i * 0.02f;
    // Stands upright with the stalk's foot at the origin, so that the tilt turns it about the
    // foot, which sits just under the soil at 0.215.
    const Model leaf = Model(Ellipsoid({0, stalk + 0.12f, 0}, {0.07f, 0.145f, 0.018f}, green))
                           .Add(Capsule(kZero, {0, stalk, 0}, 0.009f, green));
    plant.Add(leaf, {0, 0.2f, 0}, {8 + i * 5.0f, i * 137.5f, 0});
  }
  return plant;
}

Model Cactus(Color pot) {
  const Color green = Hex(0x62C47A);
  // The arms start on the trunk's axis, which hides their open beginnings, and differ in size and
  // height so that the two sides don't match.
  return Model(Pot(0.065f, 0.09f, pot))
      .Add(Capsule({0, 0.09f, 0}, {0, 0.2f, 0}, 0.034f, green))
      .Add(Pipe({{0, 0.13f, 0}, {0.06f, 0.13f, 0}, {0.06f, 0.18f, 0}}, 0.017f, green))
      .Add(Pipe({{0, 0.15f, 0}, {-0.058f, 0.15f, 0}, {-0.058f, 0.195f, 0}}, 0.016f, green))
      .Add(Sphere({0.008f, 0.236f, -0.008f}, 0.016f, kYellow));
}

Model FlowerVase(Color vase, Color petals) {
  Model model(Lathe({{0.04f, 0}, {0.075f, 0.06f}, {0.03f, 0.14f}, {0.045f, 0.18f}, {0.025f, 0.175f}}, vase));
  for (int i = -1; i <= 1; ++i) {
    // The middle flower is at 0.33 and the outer two at 0.275.
    const Vec3 head(i * 0.085f, 0.33f - std::abs(i) * 0.055f, -0.02f);
    const Model flower =
        Model(Extrude(kZero, FlowerOutline(0.055f), 0.018f, i == 0 ? petals : Lighter(petals, 0.5f)))
            .Add(Sphere({0, 0, -0.006f}, 0.019f, kYellow));
    // All stems start from one point in the vase's neck and end 0.012 behind their flower, out of
    // sight.
    model.Add(Tube({{0, 0.15f, 0}, {i * 0.03f, 0.23f, 0}, head + Vec3(0, 0, 0.012f)}, 0.006f, kGreen))
        .Add(flower, head, {30, i * -20.0f, 0});
  }
  return model;
}

Model Rug(Vec2 size, Color color) {
  const Color pale = Lighter(color, 0.45f);
  // One unit across, so that scaling by `size` gives the rug's measures directly; unequal sides
  // make it an oval. The rings of colour all lie at the same height.
  const Shape round = Lathe({{0.5f, 0},
                             {0.5f, 0.012f},
                             {0.455f, 0.012f, kCream},
                             {0.425f, 0.012f, pale},
                             {0.33f, 0.012f, color},
                             {0.3f, 0.012f, pale}},
                            color);
  return Model(round.Scaled({size.x, 1, size.y}), Finishes::kFloor).WithDetail(3);
}

// `size` is the thickness, the height and the depth, with the spine toward negative z.
Model Book(Color color, Vec3 size) {
  Model book(Box({0, size.y / 2, 0}, size, color, size.x * 0.2f));
  // The pages stick out of the cover by a hair at the top, the bottom and the back, where they
  // would otherwise be hidden or flicker. Moving them back by 0.035 of the depth keeps them clear
  // of the spine.
  book.Add(
      Box({0, size.y / 2, size.z * 0.035f}, {size.x * 0.62f, size.y * 1.008f, size.z * 0.94f}, kCream, 0));
  return book.Add(Box({0, size.y * 0.68f, -size.z / 2}, {size.x * 0.56f, size.y * 0.24f, size.z * 0.02f},
                      Lighter(color, 0.75f), 0));
}

Model Books(int count, int seed) {
  Model row;
  for (int i = 0; i < count; ++i) {
    // The heights go round three sizes: with a seed of 0 they are 0.2, 0.256 and 0.228. Books
    // 0.052 thick stand 0.055 apart, which leaves a thin gap.
    const Vec3 size(0.052f, 0.2f + (i * 2 + seed) % 3 * 0.028f, 0.16f);
    row.Add(Book(ToyColor(i + seed), size), {(i - (count - 1) / 2.0f) * 0.055f, 0, 0});
  }
  return row;
}

Model BookStack(int seed) {
  Model stack;
  for (int i = 0; i < 3; ++i) {
    // Centred, so that the turns below go about the book's middle instead of its foot.
    const Model book = Book(ToyColor(i + seed), {0.044f, 0.25f - i * 0.02f, 0.18f - i * 0.01f}).Centered();
    // The 90 degrees lay the book flat, so its thickness of 0.044 is also the step from one to the
    // next. The others twist it by -5, 9 and -5 degrees for a casual look.
    stack.Add(book, {0, 0.022f + i * 0.044f, 0}, {0, i % 2 * 14.0f - 5, 90});
  }
  return stack;
}

}  // namespace Hometide::Art::Props
