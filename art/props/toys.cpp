/*
 * Builds toys and desk things as Models from primitive solids, turned profiles and extruded
 * outlines. The teddy and the duck first join a body as one Shape, and pieces with a finish or
 * print of their own go onto the Model. No state is kept between calls, so their order is free.
 */
#include "art/props/toys.h"

namespace Hometide::Art::Props {
namespace {

/// Lays something that was turned upright on its side, pointing to +z.
Model LaidDown(const Shape& upright, float radius) {
  // A quarter turn about x carries +y to +z and leaves the stick half under the floor. Lifting it
  // by its radius makes it rest on y 0.
  return Model(upright.Turned({90, 0, 0}).Moved({0, radius, 0}));
}

}  // namespace

// The bear faces -z. One ear, arm and leg are built on the +x side and join the body through
// MirroredX, so editing a limb changes both sides.
Model Teddy(Color fur, Color bow) {
  const Color pale = Lighter(fur, 0.6f);
  const Shape side = Sphere({0.076f, 0.332f, 0}, 0.034f, fur)
                         .Cut(Sphere({0.081f, 0.339f, -0.03f}, 0.018f, pale))
                         .Add(Cone({0.065f, 0.165f, 0}, {0.115f, 0.105f, -0.04f}, 0.03f, 0.033f, fur))
                         .Add(Cone({0.045f, 0.04f, -0.02f}, {0.09f, 0.042f, -0.095f}, 0.038f, 0.042f, fur))
                         .Paint(Sphere({0.102f, 0.046f, -0.135f}, 0.027f, pale));
  const Shape body = Ellipsoid({0, 0.1f, 0}, {0.085f, 0.1f, 0.075f}, fur)
                         .Paint(Ellipsoid({0, 0.112f, -0.07f}, {0.044f, 0.046f, 0.05f}, pale))
                         .Add(Ellipsoid({0, 0.255f, -0.005f}, {0.092f, 0.08f, 0.078f}, fur), 0.015f)
                         .Add(Ellipsoid({0, 0.235f, -0.072f}, {0.038f, 0.03f, 0.028f}, pale), 0.006f)
                         .Add(side.MirroredX(), 0.012f);
  // Eyes, nose and bow are added to the Model, not to the Shape, because they are kPlastic and the
  // fur is kCloth.
  return Model(body, Finishes::kCloth)
      .AddPair(Sphere({0.037f, 0.274f, -0.071f}, 0.0105f, kInk), Finishes::kPlastic)
      .Add(Ellipsoid({0, 0.246f, -0.098f}, {0.014f, 0.01f, 0.008f}, kInk), Finishes::kPlastic)
      .AddPair(Cone({0.004f, 0.18f, -0.062f}, {0.032f, 0.178f, -0.06f}, 0.009f, 0.018f, bow),
               Finishes::kPlastic);
}

Model Ball(Color color) {
  // The band is 400 wide on a picture of 384, so it runs past both edges and closes round the
  // ball. The dots at 96 and 288 are half a width apart and face opposite ways.
  const Artwork skin = Artwork(384, 192, color)
                           .Rectangle({192, 96}, {400, 100}, kCream)
                           .Fill(Rounded(StarOutline(30), 3), {192, 96}, kYellow)
                           .Circle({96, 96}, 16, kBlue)
                           .Circle({288, 96}, 16, kBlue);
  return Model().Add(Sphere({0, 0.12f, 0}, 0.12f, kWhite).Turned({15, 0, 18}),
                     Stretched(skin, Mapping::Around));
}

Model ToyBlock(Color color, std::string letter) {
  const Artwork face = Artwork(96, 96, color)
                           .Rectangle({48, 48}, {66, 66}, kCream, 12)
                           .Text(std::move(letter), {48, 47}, 58, color);
  return Model().Add(Box({0, 0.05f, 0}, Vec3(0.1f), kWhite, 0.013f), Stretched(face, Mapping::Sides));
}

Model StackingRings() {
  Model toy(Cylinder({0, 0.012f, 0}, 0.09f, 0.024f, kCream));
  // Ring radii run 0.058, 0.047, 0.036, 0.025 with a tube of 0.024, so the last hole is nearly
  // shut; a fifth ring would need a gentler step. Rings rise by 0.042, less than the tube's 0.048,
  // so no gap shows.
  for (int i = 0; i < 4; ++i)
    toy.Add(Torus({0, 0.046f + i * 0.042f, 0}, 0.058f - i * 0.011f, 0.024f, ToyColor(i)));
  return toy.Add(Sphere({0, 0.213f, 0}, 0.028f, kRed));
}

Model Duck() {
  const Color yellow = Hex(0xFFD93B);
  const Shape body = Ellipsoid({0.008f, 0.036f, 0}, {0.056f, 0.037f, 0.044f}, yellow)
                         .Add(Sphere({-0.022f, 0.088f, 0}, 0.032f, yellow), 0.012f)
                         .Add(Cone({0.04f, 0.045f, 0}, {0.068f, 0.07f, 0}, 0.02f, 0.008f, yellow), 0.012f);
  Model duck = Model(body).Add(Ellipsoid({-0.055f, 0.081f, 0}, {0.019f, 0.008f, 0.017f}, kOrange));
  // The body runs along x, so eyes and wings are paired across z by hand; AddPair serves parts set
  // out along x.
  for (float side : {-1.0f, 1.0f}) {
    duck.Add(Sphere({-0.038f, 0.097f, side * 0.024f}, 0.0055f, kInk))
        .Add(Ellipsoid({0.014f, 0.042f, side * 0.038f}, {0.028f, 0.017f, 0.01f}, kYellow).Turned({0, 0, 15}));
  }
  return duck;
}

Model Rocket(Color color) {
  // The fins reach down to y -0.004 while the hull starts at 0.025, so the rocket stands on its
  // fins.
  return Model(Lathe({{0.035f, 0.025f},
                      {0.055f, 0.06f, kCream},
                      {0.068f, 0.15f},
                      {0.05f, 0.24f, color},
                      {0.025f, 0.295f},
                      {0, 0.32f}},
                     color, 0.03f))
      .AddPair(Extrude(kZero, {{0.04f, 0.14f}, {0.1f, 0.08f}, {0.1f, -0.004f}, {0.04f, 0.06f}}, 0.02f, color))
      .Add(Torus({0, 0.165f, -0.061f}, 0.026f, 0.007f, kYellow).Turned(kFaceUp))
      .Add(Ellipsoid({0, 0.165f, -0.06f}, {0.025f, 0.025f, 0.01f}, kBlue));
}

Model Pencil(Color color) {
  constexpr float kRadius = 0.008f;
  // A colour holds from its point up to the next coloured one: rose up to -0.075, steel to -0.064,
  // the body colour to 0.06, then bare wood and the dark tip. Points of equal radius only change
  // the colour.
  return LaidDown(Lathe({{kRadius, -0.09f},
                         {kRadius, -0.075f, kSteel},
                         {kRadius, -0.064f, color},
                         {kRadius, 0.06f, kPine},
                         {0.0035f, 0.079f, Darker(color, 0.5f)},
                         {0, 0.09f}},
                        kRose, 0.002f),
                  kRadius);
}

Model Crayon(Color color) {
  constexpr float kRadius = 0.009f;
  return LaidDown(Lathe({{kRadius, -0.05f},
                         {kRadius, -0.04f, Lighter(color, 0.6f)},
                         {kRadius, -0.03f, color},
                         {kRadius, 0.01f, Lighter(color, 0.6f)},
                         {kRadius, 0.02f, color},
                         {kRadius, 0.028f},
                         {0.003f, 0.05f}},
                        color, 0.002f),
                  kRadius);
}

Model Eraser() {
  // The sleeve is 0.002 larger than the rubber in height and depth, so their faces never coincide.
  return Model(Box({0, 0.008f, 0}, {0.06f, 0.015f, 0.034f}, kPink, 0.006f))
      .Add(Box({0.008f, 0.008f, 0}, {0.03f, 0.017f, 0.036f}, kWhite, 0.003f));
}

Model Ruler(Color color) {
  Artwork marks(384, 64, color);
  // The picture and the ruler are both 6 to 1, so 16 pixels are 0.01 of length. Every fourth mark
  // is long, and the two ends get none.
  for (int i = 1; i < 24; ++i) marks.Line({{i * 16, 0}, {i * 16, i % 4 ? 16 : 30}}, 3, Darker(color, 0.7f));
  return Model().Add(Box({0, 0.0025f, 0}, {0.24f, 0.005f, 0.04f}, kWhite), Stretched(marks, Mapping::Top));
}

}  // namespace Hometide::Art::Props
