/*
 * Models everything the train levels show, from track and rolling stock to scenery and the toys
 * round the board. Rails takes its shape from the circuit's own geometry, so the track lies under
 * the path that the train follows. The engine and the wagons share one chassis and stand on y 0,
 * to be lifted onto the track when placed. Numbers passed in choose among the variants and wrap
 * round, so any count of free cells can be filled.
 */
#include "minigames/arcade/train/props.h"

#include <array>

#include "art/art.h"
#include "art/props/props.h"
#include "minigames/arcade/track_puzzle/playroom.h"

namespace Hometide::Train {

using namespace Art;
using namespace TrackPuzzle;

namespace {

// The wheels sit at 0.3 of the length from the middle: 0.18 for the engine, 0.15 for a wagon.
// Their radius equals their height, so they touch y 0. The coupling reaches 0.09 beyond the rear,
// which is the -z end.
Model Chassis(float length) {
  Model chassis(Box({0, .11f, 0}, {.3f, .07f, length}, kNavy));
  for (const float z : {-.3f, .3f}) {
    chassis.AddPair(Rod({.13f, .09f, z * length}, {.19f, .09f, z * length}, .09f, kInk))
        .AddPair(Sphere({.18f, .09f, z * length}, .04f, kYellow));
  }
  return chassis.Add(Capsule({0, .1f, -length / 2}, {0, .1f, -length / 2 - .09f}, .025f, kSteel));
}

Model Cottage(Color walls, Color roof) {
  // The roof starts at 0.34, just under the top of the walls at 0.36, so no gap shows. Door and
  // window straddle the -z wall, the side toward the viewer.
  return Model(Box({0, .18f, 0}, {.56f, .36f, .46f}, walls))
      .Add(Extrude({0, .34f, 0}, Rounded({{-.38f, 0}, {.38f, 0}, {0, .3f}}, .04f), .56f, roof))
      .Add(Box({-.1f, .12f, -.23f}, {.14f, .24f, .03f}, kBrown))
      .Add(Box({.13f, .2f, -.23f}, {.14f, .14f, .03f}, kSky));
}

Model Fir() {
  Model fir(Cylinder({0, .08f, 0}, .06f, .16f, kBrown));
  // Each tier is narrower and starts below the tip of the one beneath: the second begins at 0.29,
  // the first ends at 0.42. That overlap hides the trunk between them.
  for (const float tier : {0.0f, 1.0f, 2.0f})
    fir.Add(Lathe({{.3f - .07f * tier, .12f + .17f * tier}, {.02f, .42f + .15f * tier}},
                  Lighter(Darker(kGreen), .1f * tier), .04f));
  return fir;
}

}  // namespace

// Built up in layers from y 0: the bed's top is at 0.06, the sleepers reach 0.075 and the rails
// 0.095. The rails thus stand 0.005 above kTrackHeight, and wheels placed at that height sink in
// slightly.
Model Rails(PieceKind kind) {
  Model rails(TrackStrip(kind, -.22f, .22f, kTrackHeight - .03f, kPine), Finishes::kWood);
  for (const float along : {.125f, .375f, .625f, .875f}) {
    // Sleepers are centred in the four quarters of the piece. On a curve each turns with the arc,
    // 11.25 degrees for the first, to stay square to the rails.
    rails.Add(Box(PointOnPiece(kind, along) + kUp * (kTrackHeight - .03f), {.4f, .03f, .085f}, kOak)
                  .Turned({0, kind == PieceKind::Curve ? 90 * along : 0, 0}));
  }
  for (const float side : {-1.0f, 1.0f})
    rails.Add(TrackStrip(kind, side * .11f, side * .165f, kTrackHeight + .005f, kBrown));
  rails = rails.WithDetail(0.3f);
  // A crossing is the straight laid twice. The second copy is raised by 0.002, as faces at exactly
  // the same height would flicker.
  return kind == PieceKind::Crossing ? Model().Add(rails).Add(rails, kUp * .002f, {0, 90, 0}) : rails;
}

// Faces +z, with the cab at the back. The sky-coloured box is wider than the cab by 0.015 but
// shorter, so it shows as a window on both sides only.
Model Engine(Color color) {
  return Chassis(.6f)
      .Add(Rod({0, .27f, -.05f}, {0, .27f, .29f}, .135f, color))
      .Add(Torus({0, .27f, .2f}, .13f, .022f, kYellow).Turned({90, 0, 0}))
      .Add(Sphere({0, .27f, .28f}, .055f, kButter))
      .Add(Lathe({{.045f, .36f}, {.045f, .46f}, {.085f, .52f}, {.08f, .56f}}, kYellow).Moved({0, 0, .16f}))
      .Add(Box({0, .32f, -.17f}, {.32f, .36f, .25f}, color))
      .Add(Box({0, .39f, -.17f}, {.335f, .12f, .14f}, kSky))
      .Add(Box({0, .52f, -.17f}, {.39f, .06f, .33f}, kNavy))
      .WithDetail(0.6f);
}

// Even cargo numbers carry a duck, odd ones an apple. FittedTo brings both to one size, and the
// load starts 0.03 below the wagon's rim at 0.32 so that it seems to sit inside.
Model Wagon(Color color, int cargo) {
  const Model load = cargo % 2 == 0 ? Props::Duck().Turned({0, 180, 0}) : Props::Apple();
  return Chassis(.5f)
      .Add(Box({0, .23f, 0}, {.34f, .18f, .5f}, color))
      .Add(load.FittedTo(.32f), kUp * .29f)
      .WithDetail(0.45f);
}

Model BarrierPost() {
  return Model(Cylinder({0, .3f, 0}, .05f, .6f, kWhite))
      .Add(Cylinder({0, .02f, 0}, .12f, .04f, kInk))
      .Add(Sphere({0, .63f, 0}, .065f, kRed));
}

// The origin is the pivot: the arm covers x from -0.42 to -0.02, so turning the object about z
// raises or lowers it.
Model BarrierArm() {
  // A signal's arm, pointing away from the track: level, it holds the train; raised, it lets it go.
  return Model().Add(Box({-.22f, 0, 0}, {.4f, .09f, .05f}, kWhite, .02f),
                     Tiled(Stripes(kWhite, kRed), .14f, Mapping::Front));
}

// The remainder picks the kind of scenery and, for cottages, the quotient picks the roof: 0 and 5
// are both cottages, with toy colours 0 and 1.
Model Countryside(int number) {
  const Model thing = [number] {
    switch (number % 5) {
      case 0: return Cottage(kCream, ToyColor(number / 5));
      case 1: return Model().Add(Fir(), {-.14f, 0, .12f}).Add(Fir(), {.2f, 0, -.18f}, kZero, .7f);
      case 2:
        return Model(Ellipsoid(kZero, {.42f, .03f, .34f}, kBlue))
            .Add(Props::Duck().FittedTo(.3f), kUp * .01f, {0, 30, 0});
      case 3: return Props::Tree().FittedTo(.8f);
      default:
        return Model()
            .Add(Props::Flower(kPink), {-.15f, 0, 0}, kZero, 1.3f)
            .Add(Props::Flower(kYellow), {.18f, 0, .1f}, kZero, 1.1f);
    }
  }();
  return thing.WithDetail(0.4f);
}

// Wraps after five entries, so variant 5 gets the floor of variant 0. Entry 2 is the gingham that
// the kitchen toys in AddToys are laid out on; change the two together.
TableKind Floor(int variant) {
  constexpr std::array kFloors{TableKind::Wood, TableKind::PlayMat, TableKind::Gingham, TableKind::Wood,
                               TableKind::Desk};
  return kFloors[static_cast<size_t>(variant) % kFloors.size()];
}

namespace {

/// A toy railway signal on its post, with its red and green lamps.
Model Signal() {
  // The lamps are centred on the box's -z face, so half of each stands out toward the viewer.
  Model signal(Cylinder({0, 0.012f, 0}, 0.07f, 0.024f, kSlate));
  signal.Add(Capsule({0, 0.02f, 0}, {0, 0.26f, 0}, 0.016f, kWhite))
      .Add(Box({0, 0.3f, 0}, {0.085f, 0.16f, 0.05f}, kInk, 0.025f))
      .Add(Sphere({0, 0.335f, -0.025f}, 0.026f, kRed), Finishes::kEmissive)
      .Add(Sphere({0, 0.27f, -0.025f}, 0.026f, kGreen), Finishes::kEmissive);
  return signal;
}

}  // namespace

// The corners lie beyond the board's edge, which is at 2.65 in z, and the far two leave the middle
// free for the watcher's stool.
void AddToys(Vec3 floor, int variant) {
  // At the far left, the far right, the near left and the near right of the board.
  const std::array corners{floor + Vec3(-1.7f, 0, 3.5f), floor + Vec3(1.6f, 0, 3.6f),
                           floor + Vec3(-1.3f, 0, -3.15f), floor + Vec3(1.3f, 0, -3.2f)};
  // `corner` indexes the array above, from 0 to 3. Grounding the model first makes it stand on the
  // floor wherever its own origin is.
  const auto put = [&](int corner, const char* name, const Model& model, float yaw, float scale) {
    Place(name, model.Grounded().WithDetail(0.6f), corners[corner], {0, yaw, 0}, scale);
  };
  const Color accent = RoomTheme(variant).accent;
  // Each case fills all four corners once; a remainder above 3 falls to the bedtime set.
  switch (variant % kRoomVariants) {
    case 0:  // The playroom's floorboards.
      put(0, "Rings", Props::StackingRings(), 0, 3.6f);
      put(1, "Teddy", Props::Teddy(), 20, 3.2f);
      put(2, "Duck", Props::Duck(), 30, 4);
      put(3, "Ball", Props::Ball(ToyColor(variant + 1)), 0, 3.2f);
      break;
    case 1:  // On the foam mat, with a rocket and letter blocks.
      put(0, "Rocket", Props::Rocket(kRed), -20, 3.8f);
      put(1, "Signal", Signal(), -15, 4.4f);
      put(2, "Books", Props::BookStack(variant), 20, 3);
      put(3, "Plant", Props::Plant(accent), 0, 1.5f);
      break;
    case 2:  // Laid out on the kitchen table's cloth, beside tea and cake.
      put(0, "Fruit", Props::FruitBowl(accent), 0, 4);
      put(1, "Teapot", Props::Teapot(kRed), -30, 3);
      // The second cookie lies 0.006 higher and is tilted by 10 degrees, so it seems to lean on
      // the first.
      put(2, "Cookies",
          Model()
              .Add(Props::Plate(accent))
              .Add(Props::Cookie(), {-0.03f, 0.014f, -0.015f})
              .Add(Props::Cookie(), {0.035f, 0.02f, 0.015f}, {0, 70, 10}),
          0, 3.5f);
      put(3, "Mug", Props::Mug(kViolet, kBrown), -40, 5.5f);
      break;
    case 3:  // The living room, by the standard lamp.
      put(0, "Plant", Props::Plant(accent), 0, 1.6f);
      put(1, "Lamp", Props::Lamp(kButter, 1.1f), 0, 1.3f);
      put(2, "Cactus", Props::Cactus(kPink), 0, 3.2f);
      put(3, "Vase", Props::FlowerVase(kBlue, kYellow), 0, 3.3f);
      break;
    default:  // On the tiles at bedtime: a lamp, a sleepy bear and a bedtime story.
      put(0, "Lamp", Props::Lamp(kPink, 0.4f), 0, 2.5f);
      put(1, "Teddy", Props::Teddy(kCream, kBlue), 20, 3.2f);
      put(2, "Books", Props::Books(4, variant), 30, 2.6f);
      put(3, "Ball", Props::Ball(kGreen), 0, 3.2f);
  }
}

}  // namespace Hometide::Train
