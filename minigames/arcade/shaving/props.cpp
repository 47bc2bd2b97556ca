/*
 * Builds the shaving tools and the beard's lock from simple solids, and paints the flat portrait
 * of the finished style. The two electric tools share one motor body and differ in the head put on
 * it; ToolModel picks the tool and tilts it for the scene. The portrait takes its beard from the
 * same lock positions that the scene grows, so the picture and the face agree.
 */
#include "minigames/arcade/shaving/props.h"

namespace Hometide::ShavingGame {

using namespace Art;

namespace {

Model Razor(Color color) {
  Model razor;
  razor.Add(Box({0, 0, -0.06f}, {0.52f, 0.2f, 0.1f}, color, 0.045f))
      .Add(TaperedTube({{0, -0.04f, -0.08f, 0.06f},
                        {0, -0.28f, -0.12f, 0.05f},
                        {0, -0.6f, -0.12f, 0.085f},
                        {0, -0.92f, -0.08f, 0.07f}},
                       color))
      .Add(Box({0, 0.005f, -0.1f}, {0.44f, 0.13f, 0.04f}, kWhite, 0.018f));
  // The three blades lie in front of the white plate, on the side toward the camera.
  for (const float y : {-0.035f, 0.005f, 0.045f})
    razor.Add(Capsule({-0.18f, y, -0.12f}, {0.18f, y, -0.12f}, 0.011f, kSlate), Finishes::kMetal);
  for (const float y : {-0.52f, -0.62f, -0.72f}) razor.Add(Torus({0, y, -0.115f}, 0.07f, 0.024f, kWhite));
  return razor;
}

/// The body of an electric tool, with its switch and lamp.
Model Motor(Color color) {
  return Model()
      .Add(Cone({0, -0.28f, -0.14f}, {0, -0.85f, -0.14f}, 0.2f, 0.14f, color))
      .Add(Box({0, -0.48f, -0.3f}, {0.17f, 0.34f, 0.08f}, kWhite, 0.04f))
      .Add(Sphere({0, -0.42f, -0.32f}, 0.055f, kYellow))
      .Add(Sphere({0, -0.57f, -0.33f}, 0.025f, kGreen), Finishes::kEmissive);
}

Model Trimmer(Color color) {
  Model trimmer = Motor(color);
  trimmer.Add(Box({0, -0.1f, -0.12f}, {0.5f, 0.18f, 0.2f}, kWhite, 0.06f));
  // Seven teeth from x -0.195 to 0.195, which keeps them inside the head's half-width of 0.25.
  for (int tooth = -3; tooth <= 3; ++tooth) {
    const float x = static_cast<float>(tooth) * 0.065f;
    trimmer.Add(Cone({x, -0.04f, -0.12f}, {x, 0.09f, -0.06f}, 0.028f, 0.016f, kSteel), Finishes::kMetal);
  }
  return trimmer;
}

Model Shaver(Color color) {
  Model shaver = Motor(color);
  shaver.Add(Box({0, -0.04f, -0.13f}, {0.54f, 0.27f, 0.22f}, Darker(color), 0.1f));
  for (const float x : {-0.12f, 0.12f}) {
    shaver.Add(Torus({x, -0.03f, -0.24f}, 0.075f, 0.03f, kSteel).Turned({90, 0, 0}), Finishes::kMetal)
        .Add(Sphere({x, -0.03f, -0.22f}, 0.055f, kWhite));
  }
  return shaver;
}

}  // namespace

Model ToolModel(Tool tool, Color color) {
  const Model upright = tool == Tool::Razor     ? Razor(color)
                        : tool == Tool::Trimmer ? Trimmer(color)
                                                : Shaver(color);
  // The parts above are modelled upright; the tilt comes first and the shift second, so the shift
  // is along the untilted axes.
  return upright.Turned({24, 0, 0}).Moved({0, 0, -0.04f});
}

const char* NameOf(Tool tool) {
  // The order has to match the Tool enum, whose value is the index. The text matters too: the name
  // is given to the tool's object, and HapticController recognises a razor by comparing it with
  // "Razor".
  constexpr const char* kNames[] = {"Razor", "Trimmer", "Shaver"};
  return kNames[static_cast<int>(tool)];
}

Model Tuft() {
  // Two thin locks that curl down and apart from one root, so that neighbours overlap like hair instead of
  // standing apart like scales.
  const auto lock = [](float side, float length) {
    // The fourth number is the thickness, which runs from 0.032 at the root to 0.004 at the tip;
    // side mirrors the curl, and length stretches only the part below the root.
    return TaperedTube({{0, 0.03f, -0.01f, 0.032f},
                        {side * 0.01f, -0.03f * length, 0.012f, 0.028f},
                        {side * 0.03f, -0.09f * length, 0.022f, 0.016f},
                        {side * 0.05f, -0.13f * length, 0.018f, 0.004f}},
                       kWhite);
  };
  // The second lock curls the other way and is a fifth shorter, so the pair doesn't look like a
  // mirrored shape. The scale then widens the tuft and flattens it against the skin.
  return Model(lock(1, 1), Finishes::kMatte).Add(lock(-1, 0.8f)).Scaled({1.25f, 1, 0.6f}).WithDetail(0.15f);
}

Artwork StylePortrait(const std::vector<Vec2>& locks, Color hair, HairStyle style) {
  constexpr float kPixels = 100;  // to a head unit
  // Flips y, since the picture's rows run downward: the nose at (0, -0.24) lands on pixel (128,
  // 158).
  const auto at = [](Vec2 face) { return Vec2(128, 134) + face * Vec2(kPixels, -kPixels); };
  Artwork portrait(256, 256);
  // The order of painting matters from here on: the face covers the middle of the hair and leaves
  // a rim of it, and the fringe goes on after the face.
  portrait.Rectangle(at({0, 0.55f}), {188, 130}, hair, 64).Rectangle(at({0, -0.2f}), {168, 178}, kSkin, 68);
  if (style == HairStyle::TopKnot) portrait.Circle(at({0, 0.98f}), 30, hair);
  if (style == HairStyle::Long)
    for (const float side : {-1.0f, 1.0f}) portrait.Rectangle(at({side * 0.82f, -0.2f}), {52, 190}, hair, 26);
  portrait.Fill(EllipseOutline({62, 24}), at({-0.14f, 0.72f}), hair);
  for (const float side : {-1.0f, 1.0f}) {
    portrait.Circle(at({side * 0.88f, -0.15f}), 16, kSkin)
        .Circle(at({side * 0.34f, 0}), 11, kInk)
        .Circle(at({side * 0.34f - 0.03f, 0.04f}), 4, kWhite)
        .Line({at({side * 0.22f, 0.27f}), at({side * 0.48f, 0.26f})}, 9, hair);
  }
  portrait.Circle(at({0, -0.24f}), 13, Darker(kSkin, 0.12f));
  // The beard goes on before the mouth, which would otherwise vanish under a moustache.
  for (const Vec2 lock : locks) portrait.Circle(at(lock), 7.5f, hair);
  return portrait.Line({at({-0.17f, -0.63f}), at({-0.07f, -0.69f}), at({0.07f, -0.69f}), at({0.17f, -0.63f})},
                       6, Darker(kRed, 0.35f));
}

}  // namespace Hometide::ShavingGame
