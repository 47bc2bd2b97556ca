#include "minigames/hair/jumping_rope/scene.h"

#include "art/effects.h"
#include "art/props/props.h"
#include "art/rooms/rooms.h"
#include "art/ui/ui.h"
#include "engine/rope/rope_renderer.h"
#include "engine/tween/tweens.h"
#include "minigames/hair/jumping_rope/game_manager.h"
#include "minigames/hair/jumping_rope/levels.h"
#include "minigames/hair/jumping_rope/parent_ik.h"
#include "minigames/kit/level_flow.h"
#include "minigames/kit/scene_settings.h"

namespace Hometide::JumpingRope {
namespace {

using namespace Art;

constexpr float kScale = 2.4f;  // units in a metre
constexpr Vec3 kRopeEnd{1.42f, 2.05f, 0};
constexpr float kLegLineZ = -0.5f;    // far enough before her legs that a fast rope can still be stopped
constexpr float kSwingForce = 45;     // units/s²
constexpr float kLensOfPlay = 49.9f;  // degrees: what the game makes of the long lens on a 9:16 screen
constexpr float kParentYaw = 140;     // turned 40 degrees from the viewer toward the girl: both eyes show

Model AnyToyOf(int variant) {
  using namespace Props;
  switch (variant % 5) {
    case 0: return Teddy();
    case 1: return Ball(ToyColor(variant + 2));
    case 2: return Duck();
    case 3: return StackingRings();
    default: return Rocket(ToyColor(variant));
  }
}

/// Something left on the grass, another on each day.
Model ToyOf(int variant) { return AnyToyOf(variant).FittedTo(0.36f); }

constexpr Color kPaving = Hex(0xFBE9C8);

/// A paved path toward the viewer with a hopscotch chalked on it, from 1 at the near end to 8 by the circle;
/// its far end is at the top of the picture.
Model Hopscotch(Color chalk, Vec2 size) {
  constexpr float kPixels = 200;  // to a metre
  constexpr float kCell = 68;
  const Vec2 pixels = size * kPixels;
  const Color line = kWhite.WithAlpha(0.9f);
  Artwork art(static_cast<int>(pixels.x), static_cast<int>(pixels.y), kPaving);
  art.Rectangle(pixels / 2.0f, pixels - 8.0f, Darker(kPaving, 0.05f), 24)
      .Rectangle(pixels / 2.0f, pixels - 18.0f, kPaving, 20);
  // Rows from the far end: 7 and 8 side by side, 6, 4 and 5, 3, 2, 1.
  const int rows[][2] = {{7, 8}, {6, 0}, {4, 5}, {3, 0}, {2, 0}, {1, 0}};
  float top = 26;
  for (const auto& row : rows) {
    const bool pair = row[1] != 0;
    const float half = pair ? kCell : kCell / 2;
    const float middle = pixels.x / 2;
    art.Line({{middle - half, top},
              {middle + half, top},
              {middle + half, top + kCell},
              {middle - half, top + kCell},
              {middle - half, top}},
             5, line);
    if (pair) art.Line({{middle, top}, {middle, top + kCell}}, 5, line);
    for (int i = 0; i < (pair ? 2 : 1); ++i) {
      const float x = pair ? middle + (i == 0 ? -kCell / 2 : kCell / 2) : middle;
      art.Text(std::to_string(row[i]), {x, top + kCell / 2 + 2}, 40, chalk);
    }
    top += kCell;
  }
  return Model().Add(Box({0, -0.006f, 0}, {size.x, 0.018f, size.y}, kWhite, 0.008f),
                     Stretched(std::move(art), Mapping::Top), Finishes::kFloor);
}

/// Beside the hopscotch on one side (1 right, -1 left). The side that the camera turns toward comes nearer
/// the screen's edge, so its toy lies further in, by the circle, where the path has not begun.
Vec3 ToySpot(const Level& level, float side) {
  const bool nearSide = side * level.cameraYaw > 8;
  return nearSide ? Vec3(side * 0.52f, 0, -1.3f) : Vec3(side * 0.62f, 0, -1.4f);
}

Model Backdrop(const Level& level) {
  switch (level.setting) {
    case Setting::Garden: return Garden(level.variant);
    case Setting::Driveway: return Driveway(level.variant);
    case Setting::Park: return Park(level.variant);
    case Setting::Beach: return Beach(level.variant);
    case Setting::Snow: return SnowyGarden(level.variant);
  }
  return Garden(level.variant);
}

/// A fresh morning on the lawn and the drive, a warm autumn afternoon in the park, a late golden afternoon
/// by the sea, a clear blue winter sky over the snow.
Skybox SkyOf(const Level& level) {
  switch (level.setting) {
    case Setting::Park: return {.top = Hex(0x72BDF0), .horizon = Hex(0xFFE6C6), .bottom = Hex(0xFFEEDB)};
    case Setting::Beach: return {.top = Hex(0x6AAFEF), .horizon = Hex(0xFFD6B5), .bottom = Hex(0xFFE4C9)};
    case Setting::Snow: return {.top = Hex(0x3F8FE0), .horizon = Hex(0xA9D6FA), .bottom = Hex(0xEAF2FD)};
    default: return kDaySky;
  }
}

/// The ring they skip in: chalked on paving or grass, drawn with a stick in the sand, swept in the snow.
Shape Ring(const Level& level) {
  constexpr Color kWetSand = Hex(0xF2D39A);
  constexpr Color kSwept = Hex(0xDCE8F8);
  const Color rim = level.setting == Setting::Beach  ? Darker(kWetSand, 0.08f)
                    : level.setting == Setting::Snow ? kWhite
                                                     : Lighter(level.rope, 0.6f);
  const Color inside = level.setting == Setting::Beach  ? kWetSand
                       : level.setting == Setting::Snow ? kSwept
                                                        : kPaving;
  const Color line = level.setting == Setting::Beach ? Darker(kWetSand, 0.14f) : kWhite;
  return Lathe({{1.26f, -0.02f, rim},
                {1.26f, 0.004f},
                {1.16f, 0.004f, inside},
                {0.5f, 0.004f, line},
                {0.46f, 0.004f, inside}},
               inside, 0);
}

/// A little heap of snowballs, ready for afterwards.
Model Snowballs() {
  Model heap;
  const Vec3 balls[] = {{-0.09f, 0.07f, 0}, {0.09f, 0.07f, 0.02f}, {0, 0.07f, -0.13f}, {0, 0.19f, -0.04f}};
  for (const Vec3& ball : balls) heap.Add(Model(Sphere(ball, 0.08f, Hex(0xEEF4FF)), Finishes::kCloth));
  return heap.WithDetail(0.5f);
}

/// A red wooden sled with a pull cord trailing on the snow, and a pair of striped mittens left on its seat.
Model Sled() {
  constexpr Color kWood = Hex(0xE8473E);
  constexpr Color kRunner = Hex(0x3A4A7A);
  Model sled;
  sled.Add(Model(Box({0, 0.14f, 0.02f}, {0.34f, 0.035f, 0.6f}, kWood, 0.015f), Finishes::kPlastic));
  for (const float z : {-0.16f, 0.08f, 0.26f})
    sled.Add(Model(Box({0, 0.165f, z}, {0.36f, 0.02f, 0.07f}, Lighter(kWood, 0.15f), 0.008f)));
  for (const float x : {-0.15f, 0.15f}) {
    sled.Add(Model(Tube({{x, 0.16f, -0.34f}, {x, 0.05f, -0.34f}, {x, 0.015f, -0.24f}, {x, 0.015f, 0.32f}},
                        0.016f, kRunner)));
    for (const float z : {-0.12f, 0.2f})
      sled.Add(Model(Capsule({x, 0.02f, z}, {x, 0.13f, z}, 0.012f, kRunner)));
  }
  // The cord, from the front of the seat down onto the snow in a loose curve.
  sled.Add(Model(Tube({{-0.1f, 0.15f, -0.3f},
                       {-0.06f, 0.04f, -0.45f},
                       {0.04f, 0.01f, -0.6f},
                       {0.2f, 0.01f, -0.66f},
                       {0.1f, 0.015f, -0.34f},
                       {0.1f, 0.15f, -0.3f}},
                      0.01f, kYellow)));
  // Mittens: a pink one and a teal one, each with a thumb and a white cuff.
  const Color mittens[] = {Hex(0xFF6FA8), Hex(0x2EC4B6)};
  for (int i = 0; i < 2; ++i) {
    const Color wool = mittens[i];
    const Model mitten =
        Model(Ellipsoid(kZero, {0.05f, 0.025f, 0.075f}, wool), Finishes::kCloth)
            .Add(Model(Ellipsoid({0.05f, 0, -0.01f}, {0.022f, 0.02f, 0.035f}, wool), Finishes::kCloth))
            .Add(Model(Cylinder(kZero, 0.045f, 0.035f, kWhite), Finishes::kCloth).Turned({90, 0, 0}),
                 {0, 0, 0.075f});
    sled.Add(mitten, {i ? 0.07f : -0.06f, 0.2f, i ? 0.12f : -0.06f}, {0, i ? -30.0f : 20.0f, 0});
  }
  return sled.WithDetail(0.6f);
}

/// Prints pressed in the snow: small boots walking up from the near snow to the ring, in a gentle curve.
Model Footprints() {
  constexpr Color kPressed = Hex(0xA9C3EC);
  Model prints;
  for (int i = 0; i < 7; ++i) {
    const float t = static_cast<float>(i) / 6;
    const Vec3 along{0.46f - 0.1f * t - 0.08f * t * t, 0, -2.4f + 0.78f * t};
    const float side = i % 2 ? 1 : -1;
    prints.Add(
        Model(Ellipsoid({0, 0, 0.03f}, {0.05f, 0.004f, 0.075f}, kPressed), Finishes::kFloor)
            .Add(Model(Ellipsoid({0, 0, -0.07f}, {0.042f, 0.004f, 0.042f}, kPressed), Finishes::kFloor)),
        along + Vec3(side * 0.07f, 0.004f, 0), {0, -12.0f * t, 0});
  }
  return prints.WithDetail(0.4f);
}

/// A bird house on a post with snow on its roof, and a robin on the perch.
Model BirdHouse() {
  constexpr Color kWalls = Hex(0xFFC94A);
  constexpr Color kRoof = Hex(0x3C8DDE);
  constexpr Color kRobin = Hex(0xE2583E);
  Model house;
  house.Add(Model(Box({0, 0.45f, 0}, {0.05f, 0.9f, 0.05f}, Hex(0x9A6A3A), 0.01f)))
      .Add(Model(Box({0, 1.02f, 0}, {0.26f, 0.24f, 0.22f}, kWalls, 0.02f), Finishes::kPlastic))
      .Add(Model(Cylinder(kZero, 0.045f, 0.01f, kInk)).Turned({90, 0, 0}), {0, 1.05f, -0.11f})
      .Add(Model(Capsule({0, 0.98f, -0.11f}, {0, 0.98f, -0.17f}, 0.008f, Hex(0x9A6A3A))));
  for (const float side : {-1.0f, 1.0f}) {
    const Model slope =
        Model(Box(kZero, {0.2f, 0.025f, 0.28f}, kRoof, 0.01f))
            .Add(Model(Ellipsoid({0, 0.02f, 0}, {0.095f, 0.02f, 0.13f}, kWhite), Finishes::kCloth));
    house.Add(slope, {side * 0.08f, 1.19f, 0}, {0, 0, -side * 35});
  }
  // The robin, perched and facing us.
  house.Add(Model(Ellipsoid({0, 0.995f, -0.18f}, {0.035f, 0.03f, 0.04f}, Hex(0x8A5A3A))))
      .Add(Model(Sphere({0, 1.0f, -0.205f}, 0.022f, kRobin)))
      .Add(Model(Sphere({0, 1.035f, -0.19f}, 0.022f, Hex(0x8A5A3A))))
      .Add(Model(Cone({0, 1.035f, -0.21f}, {0, 1.03f, -0.235f}, 0.008f, 0.001f, kOrange)));
  return house.WithDetail(0.6f);
}

/// A bucket full of sand with a spade stuck in it and a few shells: they wait on the near sand, which a tall
/// screen shows below the toys.
Model SandToys(Color bucket, Color spade) {
  constexpr Color kSandFill = Hex(0xF2D39A);
  Model toys;
  toys.Add(Model(Vessel({{0.1f, 0}, {0.125f, 0.16f}, {0.13f, 0.19f}}, 0.012f, bucket, Lighter(bucket, 0.3f)),
                 Finishes::kPlastic))
      .Add(Model(Ellipsoid({0, 0.16f, 0}, {0.115f, 0.025f, 0.115f}, kSandFill)))
      .Add(Model(Capsule({0.02f, 0.12f, 0.01f}, {0.08f, 0.3f, 0.04f}, 0.014f, spade), Finishes::kPlastic))
      .Add(Model(Sphere({0.08f, 0.31f, 0.04f}, 0.026f, spade), Finishes::kPlastic));
  // Shells: a scallop fan and two small whorls.
  const Color shells[] = {Hex(0xFFD6DC), Hex(0xFFF1E0), Hex(0xF7C9A8)};
  toys.Add(Model(Ellipsoid(kZero, {0.07f, 0.025f, 0.06f}, shells[0])), {0.34f, 0.01f, 0.12f}, {0, 30, 0})
      .Add(Model(Sphere(kZero, 0.035f, shells[1]))
               .Add(Model(Cone(kZero, {0.06f, 0.01f, 0}, 0.03f, 0.008f, shells[1]))),
           {-0.3f, 0.02f, 0.05f}, {0, 120, 0})
      .Add(Model(Sphere(kZero, 0.03f, shells[2]))
               .Add(Model(Cone(kZero, {0.05f, 0.01f, 0}, 0.026f, 0.007f, shells[2]))),
           {0.55f, 0.02f, -0.1f}, {0, -40, 0});
  return toys.WithDetail(0.6f);
}

/// Chalk on the drive: a sun and a flower, in lines a finger wide lying on the paving.
Model ChalkDrawings(Color chalk) {
  const Color sun = Lighter(kYellow, 0.2f);
  Model drawings;
  drawings.Add(Model(Torus(kZero, 0.17f, 0.018f, sun)).Scaled({1, 0.25f, 1}), {-0.02f, 0, 0});
  for (int ray = 0; ray < 8; ++ray) {
    const Vec3 out = Euler(0, 45.0f * static_cast<float>(ray), 0) * kForward;
    drawings.Add(Model(Capsule(out * 0.24f, out * 0.34f, 0.018f, sun)).Scaled({1, 0.25f, 1}));
  }
  const Vec3 flower{0.5f, 0, 0.05f};
  for (int petal = 0; petal < 5; ++petal) {
    const Vec3 out = Euler(0, 72.0f * static_cast<float>(petal), 0) * kForward * 0.1f;
    drawings.Add(Model(Torus(flower + out, 0.065f, 0.015f, chalk)).Scaled({1, 0.25f, 1}));
  }
  drawings.Add(
      Model(Capsule(flower + kBack * 0.17f, flower + kBack * 0.5f, 0.016f, kGreen)).Scaled({1, 0.25f, 1}));
  return drawings.WithDetail(0.6f);
}

/// Fallen leaves strewn over the lawn round the ring: each a pointed blade with a midrib and a stalk, lying
/// curled a little, so that it catches the light as a leaf rather than lying flat as a spot of paint.
Model FallenLeaves() {
  constexpr Color kLeaves[] = {Hex(0xFFA23F), Hex(0xF0603C), Hex(0xFFC94A), Hex(0xE9862E)};
  Model leaves;
  for (int i = 0; i < 22; ++i) {
    const float angle = 137.5f * static_cast<float>(i);
    const float reach = 0.75f + 1.3f * static_cast<float>(i % 5) / 4;
    const Vec3 at = Euler(0, angle, 0) * kForward * reach;
    if (at.z > 0.6f) continue;  // behind the family, out of sight
    const Color colour = kLeaves[i % 4];
    const Shape blade = Ellipsoid({0, 0, 0.01f}, {0.045f, 0.012f, 0.075f}, colour)
                            .Add(Ellipsoid({0, 0, 0.075f}, {0.02f, 0.01f, 0.04f}, colour), 0.03f);
    const Model leaf =
        Model(blade)
            .Add(Model(Capsule({0, 0.011f, -0.05f}, {0, 0.011f, 0.09f}, 0.005f, Darker(colour, 0.18f))))
            .Add(Model(Capsule({0, 0.004f, -0.1f}, {0, 0.002f, -0.05f}, 0.006f, Hex(0x9A6A3A))));
    const float scale = 0.85f + 0.3f * static_cast<float>(i % 3) / 2;
    leaves.Add(leaf, at + kUp * 0.012f, {(i % 2 ? 10.0f : -8.0f), angle * 1.7f, (i % 3 - 1) * 12.0f}, scale);
  }
  return leaves.WithDetail(0.5f);
}

Model Playground(const Level& level) {
  using namespace Props;
  // The beach and the snowy garden have their palms, castle and snowman out at the sides: drawn in a little,
  // they stand whole inside a narrow screen rather than poking in at its edges.
  const bool wide = level.setting == Setting::Beach || level.setting == Setting::Snow;
  Model garden;
  // The park's lamp post would stand right behind the day's label at the top of the screen: the park lies a
  // little to the side, so that the post comes up between the label and the parents instead.
  const Vec3 backdropAt = level.setting == Setting::Park ? kRight * -1.15f : kZero;
  garden.Add(Backdrop(level), backdropAt, kZero, wide ? 0.74f : 1.0f);
  // The drive's paving stands a little proud.
  const Vec3 chalk = kUp * (level.setting == Setting::Driveway ? 0.008f : 0);
  garden.Add(Model(Ring(level), Finishes::kFloor).WithDetail(4), chalk)
      .Add(ToyOf(level.variant + 1).Grounded(), ToySpot(level, 1), {0, 30, 0}, 0.9f)
      .Add(ToyOf(level.variant).Grounded(), ToySpot(level, -1), {0, -15, 0}, 0.85f);
  const float nearSide = level.cameraYaw > 8 ? -1 : 1;  // the side that keeps further from the screen's edge
  switch (level.setting) {
    case Setting::Beach:
      // A small castle of their own before the ring.
      garden.Add(Sandcastle(level.rope).Grounded(), {0.05f, 0, -1.5f}, {0, -20, 0}, 0.42f);
      garden.Add(SandToys(kBlue, kYellow), {-0.32f, 0, -1.93f}, {0, 15, 0});
      break;
    case Setting::Snow:
      garden.Add(Snowballs(), {nearSide * 0.1f, 0, -1.5f}, kZero, 1.2f)
          .Add(Snowballs(), {nearSide * 0.05f, 0, -2.05f}, {0, 60, 0}, 0.9f)
          // The garden's own snowman stands behind her mother; theirs is in sight, between her and her
          // father.
          .Add(Snowman(kRed).Grounded(), {0.42f, 0, 2.1f}, {0, -20, 0}, 0.7f)
          // The near snow, which a tall screen shows below the ring: the sled they came on, and their tracks.
          .Add(Sled(), {-nearSide * 0.3f, 0, -1.86f}, {0, nearSide * 68, 0}, 0.62f)
          .Add(Footprints())
          .Add(BirdHouse(), {-0.5f, 0, 1.9f}, {0, 10, 0});
      break;
    case Setting::Driveway:
      garden.Add(ChalkDrawings(Darker(level.rope, 0.05f)), chalk + Vec3(-0.2f, 0.004f, -1.62f));
      break;
    case Setting::Park: garden.Add(FallenLeaves()); break;
    default: {
      // The path runs from just outside the circle to beyond the bottom of a tall screen.
      constexpr Vec2 kPath{0.9f, 2.1f};
      garden.Add(Hopscotch(Darker(level.rope, 0.1f), kPath), chalk + Vec3(0, 0, -1.3f - kPath.y / 2));
      // Sticks of chalk left beside it.
      for (int i = 0; i < 3; ++i) {
        garden.Add(Crayon(ToyColor(level.variant + i)),
                   {nearSide * (0.53f + 0.06f * i), 0, -1.9f - 0.07f * i}, {0, 70.0f + 25 * i, 0}, 2.2f);
      }
    }
  }
  return garden;
}

/// It starts out lying behind the girl, and its first turn takes it up over her head.
Rope& AddRope(const Level& level, GameManager& game) {
  RopeSolver& solver = NewObject("Solver").Add<RopeSolver>();
  solver.damping = 3;
  solver.substeps = 24;
  game.ropeSolver = &solver;
  game.ropeEndPointsRotation = 215;
  game.ropeForceField = &NewObject("ForceField");
  game.girlLegCollider = &NewObject("GirlLegCollider");
  // A faster turn needs a stronger swing to carry the rope as high over her head.
  const float pace = level.ropeSpeed / 360;
  solver.forceFields = {&game.ropeForceField->Add<RopeForceField>(kSwingForce * pace * pace)};
  solver.colliders = {&NewObject("Ground", kDown * 0.48f).Add<BoxCollider>(Vec3(20, 1, 20)),
                      &game.girlLegCollider->Add<CapsuleCollider>(0.3f, 3.6f)};

  const Vec3 origin = kForward * (kLegLineZ + game.girlLeftLegOffset);
  const Vec3 left = kRopeEnd * Vec3(-1, 1, 1);
  std::vector<Vec3> corners{left, {-1, 0.75f, 0.3f}, {0, 0.15f, 0.45f}, {1, 0.75f, 0.3f}, kRopeEnd};
  for (Vec3& corner : corners) corner -= origin;
  Object& object = NewObject("Rope", origin);
  Rope& rope = object.Add<Rope>(solver, RopeBlueprint{.points = RopeBlueprint::Through(corners, 41),
                                                      .radius = 0.068f,
                                                      .bendCompliance = 0.00005f});
  const MaterialRef stripes =
      Material::Toy(Finishes::kPlastic, kWhite, Bands(level.rope, kYellow).ToTexture(true));
  stripes->SetTextureScale({1, 14});
  object.Add<RopeRenderer>(stripes);

  game.ropeEndPoints = {&NewObject("LeftEnd", left), &NewObject("RightEnd", kRopeEnd)};
  rope.Attach(0, *game.ropeEndPoints[0]);
  rope.Attach(rope.ParticleCount() - 1, *game.ropeEndPoints[1]);
  return rope;
}

/// A knitted hat with a turned-up band and a bobble, in head units, sitting over the hair's crown.
Model WoollyHat(Color wool) {
  const Vec3 crown{0, 0, -0.14f};
  return Model(Lathe({{1.2f, 0.5f}, {1.23f, 0.75f}, {1.08f, 1.1f}, {0.7f, 1.36f}, {0, 1.46f}}, wool),
               Finishes::kCloth)
      .Add(Model(Torus({0, 0.56f, 0}, 1.2f, 0.14f, kWhite), Finishes::kCloth))
      .Add(Model(Sphere({0, 1.55f, 0}, 0.3f, kWhite), Finishes::kCloth))
      .Moved(crown)
      .WithDetail(0.35f);
}

/// `fit` is in the head's size: the girl's and her father's hats come a little fuller, over the bow in her
/// hair and his quiff.
void PutOnHat(Person& person, Color wool, float fit) {
  const Physique& body = person.Measurements();
  Place(person.GetBone(Bone::Head), "Hat", WoollyHat(wool), kUp * (body.headY - body.neckY), kZero,
        body.headSize * fit);
}

Person& AddFigure(const Look& look, Vec3 position, float yaw) {
  Person& person = AddPerson(look, position, yaw);
  person.object().SetLocalScale(kScale);
  return person;
}

void AddFamily(const Level& level, GameManager& game) {
  // The parents watch the rope before her, turned only so far from the camera that both eyes keep on the
  // face: a head turned further would want a profile face.
  const Vec3 watched = Lerp(Vec3(0, 2.4f, -0.4f), Camera::Main()->object().Position(), 0.38f);
  Person& girl =
      AddFigure({.outfit = level.outfits[0], .hair = level.hair}, kZero, kFacingCamera + level.cameraYaw / 2);
  // She watches the ground before her feet, where the rope comes down.
  girl.LookAt(Vec3(0, 1.3f, -2.6f), 0.8f);
  game.girl = &girl;
  const bool snow = level.setting == Setting::Snow;
  if (snow) PutOnHat(girl, Hex(0xFF6FA8), 1.1f);
  std::vector<Handle<Person>> family{&girl};

  for (const Who who : {Who::Mother, Who::Father}) {
    const float side = who == Who::Mother ? -1 : 1;
    const Side hand = who == Who::Mother ? Side::Right : Side::Left;
    Person& parent = AddFigure({.who = who, .outfit = level.outfits[who == Who::Mother ? 1 : 2]},
                               {side * (kRopeEnd.x + 0.62f), 0, 0.42f}, level.cameraYaw - side * kParentYaw);
    parent.SetMood(Mood::Smile, 0).SetHand(hand, HandPose::Grip, 0).LookAt(watched);
    Place(parent.Grip(hand), "Handle", Model(Capsule(kBack * 0.06f, kForward * 0.07f, 0.024f, kYellow)));
    parent.object().Add<ParentIK>(hand, *game.ropePath, Clamp01(side));
    if (snow) PutOnHat(parent, who == Who::Mother ? Hex(0x2EC4B6) : kRed, who == Who::Mother ? 0.95f : 1.12f);
    family.push_back(&parent);
  }
  game.onScored += [&girl](Graphic&) { girl.SetMood(Mood::Smile); };
  game.onGameOver += [family](bool success) {
    for (const auto& person : family) person->SetMood(success ? Mood::Smile : Mood::Surprised);
    if (!success) family[0]->SetMood(Mood::Upset).LookAhead();
    // Her last look is up at us, so that the closing view, seen a little from above, shows her smile.
    if (success) family[0]->LookAt(Camera::Main()->object());
  };
}

void AddScoreMarks(const Level& level, GameManager& game) {
  const float pitch = std::min(140.0f, 920.0f / static_cast<float>(level.jumps));
  const float width = pitch * static_cast<float>(level.jumps);
  Object& canvas = Ui::AddCanvas("JumpsCanvas");
  Object& card = Ui::AddCard(canvas, "Marks", {{0, -290}, {width + 70, pitch + 44}, Anchor::kTop});
  card.Add<CanvasGroup>().blocksRaycasts = false;
  for (int i = 0; i < level.jumps; ++i) {
    const Ui::Spot spot{{pitch * (static_cast<float>(i) + 0.5f) - width / 2, 4}, Vec2(pitch * 0.92f)};
    game.scoreUI.push_back(&Ui::AddPicture(card, "Mark", Ui::Icon("star"), spot, Hex(0x6A64C8, 0.28f)));
  }
  game.onScored += [](Graphic& mark) {
    TweenPunchScale(mark.object(), Vec3(0.5f), 0.4f, 6);
    PlayEffect(Effect::Sparkle, {0, 0.4f, -0.6f}, 1.4f);
  };
}

}  // namespace

void BuildScene() {
  NewObject("SceneSettings").Add<MiniGame::SceneSettings>();
  const Level& level = MiniGame::ChooseLevel(Levels());

  // Turned toward one parent, the camera sees that one nearer and larger: look a little to that side, so that
  // both keep clear of the edges.
  const Vec3 aside = Euler(0, level.cameraYaw, 0) * kRight * (-0.018f * level.cameraYaw);
  AddStage({.lookAt = Vec3(0, 2.5f, 0) + aside,
            .width = 5.55f,
            .pitch = level.cameraPitch,
            .yaw = level.cameraYaw,
            .fieldOfView = kLensOfPlay},
           SkyOf(level))
      .fieldOfView = kLongLens;
  Place("Garden", Playground(level), kZero, {0, level.cameraYaw, 0}, kScale);

  GameManager& game = NewObject("GameManager").Add<GameManager>();
  game.ropeSpeed = level.ropeSpeed;
  game.ropePath = &AddRope(level, game);
  AddFamily(level, game);
  AddScoreMarks(level, game);
}

}  // namespace Hometide::JumpingRope
