/*
 * Builds a garbage bin: solid walls, a visible body with an open lid, and the animations and
 * particles that answer a throw. BuildRecycleBin gives the walls a child of their own and puts the
 * animator on the body, so a punch or a shake moves what is seen while the colliders keep still.
 * The walls, tub and lid take their sizes from kBinSize, which keeps the solid bin and the visible
 * one in step.
 */
#include "minigames/household/common/recycle_bin.h"

#include "art/art.h"
#include "art/effects.h"
#include "engine/physics/collider.h"

namespace Hometide::Household {

using namespace Art;

namespace {

constexpr float kLidOpen = 120;  // degrees about the hinge, from shut

struct BinStyle {
  const char* name;
  const char* emoji;
  // The rim, lid, hinge and inside are lighter or darker shades of this one colour.
  Color color;
};

/// By `GarbageType`.
constexpr BinStyle kStyles[] = {{"PAPER", "📰", Hex(0x3FA4F0)},
                                {"GLASS", "🍾", Hex(0x35B866)},
                                {"METAL", "🥫", Hex(0xF5525A)},
                                {"E-WASTE", "📱", kViolet},
                                {"PLASTIC", "🧴", Hex(0xFFBE2E)}};

Model BinModel(const BinStyle& style) {
  const Color inside = Darker(style.color, 0.45f);
  const Vec3 size = kBinSize;
  // The cut comes last, so it opens the rim as well as the tub. Its box is centred on the top edge
  // and 2.72 high, so it reaches down to 1.6 - 1.36 = 0.24 and leaves a floor below that.
  const Shape tub =
      Box({0, size.y / 2, 0}, size - Vec3(0.1f, 0.04f, 0.1f), style.color, 0.16f)
          .Add(Box({0, size.y - 0.1f, 0}, {size.x + 0.04f, 0.2f, size.z + 0.04f}, Lighter(style.color, 0.25f),
                   0.09f),
               0.02f)
          .Cut(Box({0, size.y, 0}, {size.x - 0.24f, size.y * 1.7f, size.z - 0.24f}, inside, 0.12f), 0.03f);
  const Artwork label = Artwork(256, 290)
                            .Rectangle({128, 104}, {204, 204}, kCream, 48)
                            .Emoji(style.emoji, {128, 104}, 156)
                            .Text(style.name, {128, 250}, 56, kWhite, inside);
  // The lid is hinged at the back and stands open, leaning back, so that its underside faces the front.
  const Vec3 hinge{0, size.y + 0.02f, size.z / 2 + 0.02f};
  // Modelled shut and then swung about the hinge together with its lip, so the sizes here are
  // those of a closed lid.
  const Shape lid = Box({0, hinge.y + 0.05f, 0.02f}, {size.x + 0.06f, 0.1f, size.z + 0.04f},
                        Darker(style.color, 0.08f), 0.05f)
                        .Add(Box({0, hinge.y + 0.02f, 0.06f - size.z / 2}, {size.x * 0.5f, 0.1f, 0.12f},
                                 Darker(style.color, 0.2f), 0.05f),
                             0.02f)
                        .TurnedAbout(hinge, {kLidOpen, 0, 0});
  const Artwork emblem = Artwork(256, 256).Circle({128, 128}, 118, kWhite).Emoji("♻️", {128, 128}, 190);
  // How far the open lid leans back from upright: 30 degrees.
  const float tilt = kLidOpen - 90;
  // From the hinge, half the depth up along the leaning lid to its middle, then 0.02 out from its
  // underside, so that the emblem is not buried in the lid.
  const Vec3 lidFace = hinge +
                       Vec3(0, std::cos(glm::radians(tilt)), std::sin(glm::radians(tilt))) * (size.z / 2) +
                       Vec3(0, std::sin(glm::radians(tilt)), -std::cos(glm::radians(tilt))) * 0.02f;
  return Model(tub)
      .Add(lid)
      .Add(Rod({-size.x / 2 + 0.08f, hinge.y, hinge.z}, {size.x / 2 - 0.08f, hinge.y, hinge.z}, 0.06f,
               Darker(style.color, 0.3f)))
      .AddPair(Cylinder({size.x / 2 - 0.07f, 0.19f, 0.36f}, 0.19f, 0.14f, kInk).Turned({0, 0, 90}))
      .Card(label, {0, 0.74f, 0.045f - size.z / 2}, 0.98f)
      .Card(emblem, lidFace, 0.62f, {tilt, 0, 0})
      .Grounded();
}

void AddWalls(Object& walls) {
  constexpr float kThickness = 0.1f;
  for (const float side : {-1.0f, 1.0f}) {
    // The centre is moved in by half the thickness, to (1.26 - 0.1) / 2 = 0.58, so that the outer
    // face lies at 0.63, flush with kBinSize.
    walls.Add<BoxCollider>(WithX(kBinSize, kThickness),
                           Vec3(side * (kBinSize.x - kThickness) / 2, kBinSize.y / 2, 0));
    walls.Add<BoxCollider>(WithZ(kBinSize, kThickness),
                           Vec3(0, kBinSize.y / 2, side * (kBinSize.z - kThickness) / 2));
  }
  // A thick floor, from 0 to 0.5, so things come to rest above the modelled bottom.
  walls.Add<BoxCollider>(WithY(kBinSize, 0.5f), Vec3(0, 0.25f, 0));
}

}  // namespace

BinFeedback BuildRecycleBin(Object& bin, GarbageType type) {
  AddWalls(bin.AddChild("Walls"));
  auto& animator = Place(bin, "Body", BinModel(kStyles[static_cast<int>(type)])).Add<Animator>();
  // Both clips end on the values they start with, so the bin is back at rest after each.
  animator
      .AddState(
          Clip(BinFeedback::kPunch, 0.45f)
              .Scale("", {{0, 1}, {0.1f, {1.12f, 0.88f, 1.12f}}, {0.26f, {0.95f, 1.1f, 0.95f}}, {0.45f, 1}}))
      .AddState(
          Clip(BinFeedback::kShake, 0.5f)
              .Rotation(
                  "",
                  {{0, kZero}, {0.08f, {0, 0, 7}}, {0.2f, {0, 0, -7}}, {0.32f, {0, 0, 4}}, {0.5f, kZero}}));
  const Vec3 mouth = kUp * (kBinSize.y + 0.3f);
  return {animator, AddEffect(bin, Effect::Stars, mouth, 1.3f),
          AddEffect(bin, Effect::Puff, mouth, 1.1f, Lighter(kSlate))};
}

}  // namespace Hometide::Household
