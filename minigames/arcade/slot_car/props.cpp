#include "minigames/arcade/slot_car/props.h"

#include <array>

#include "art/art.h"
#include "art/props/props.h"
#include "minigames/arcade/track_puzzle/playroom.h"

namespace Hometide::SlotCar {

using namespace Art;
using namespace TrackPuzzle;

namespace {

constexpr Color kTarmac = Hex(0x6B7094);
constexpr Color kSectionPlate = Hex(0xF4F1F8);
/// How far each lane's slot lies from the road's middle.
constexpr float kLane = .13f;

Model TrafficCone() {
  return Model(
             Lathe({{.12f, .03f}, {.09f, .13f, kWhite}, {.065f, .21f, kOrange}, {.03f, .32f}}, kOrange, .01f))
      .Add(Box({0, .02f, 0}, {.28f, .04f, .28f}, kOrange));
}

Model Trophy() {
  return Model(Vessel({{.04f, .2f}, {.17f, .32f}, {.2f, .52f}}, .03f, kGold, Darker(kGold)), Finishes::kChina)
      .Add(Lathe({{.13f, .1f}, {.04f, .15f}, {.04f, .24f}}, kGold))
      .AddPair(Torus({.22f, .41f, 0}, .07f, .022f, kGold).Turned({90, 0, 0}))
      .Add(Box({0, .05f, 0}, {.4f, .1f, .4f}, kNavy));
}

}  // namespace

Model Road(Color kerb, PieceKind kind) {
  const bool crossing = kind == PieceKind::Crossing;
  // Each section is a square plastic plate that clicks to the next, with the road moulded on it.
  Model road(Box({0, .012f, 0}, {.96f, .024f, .96f}, kSectionPlate, .012f), Finishes::kPlastic);
  road.Add(TrackStrip(kind, -.3f, .3f, kTrackHeight, kTarmac), Finishes::kMatte);
  // Two lanes, each with its guide slot between steel pick-up strips.
  for (const float lane : {-kLane, kLane})
    road.Add(TrackStrip(kind, lane - .04f, lane + .04f, kTrackHeight + .005f, kSteel))
        .Add(TrackStrip(kind, lane - .015f, lane + .015f, kTrackHeight + .01f, kInk));
  constexpr int kStones = 6;
  for (int stone = 0; stone < kStones; ++stone) {
    if (crossing && stone > 0 && stone < kStones - 1) continue;
    for (const float aside : {-.3f, .3f}) {
      const auto at = [&](int end) {
        return PointOnPiece(kind, static_cast<float>(stone + end) / kStones, aside) +
               kUp * (kTrackHeight - .02f);
      };
      road.Add(Rod(at(0), at(1), .048f, stone % 2 == 0 ? kerb : kWhite));
    }
  }
  road = road.WithDetail(0.25f);
  return crossing ? Model().Add(road).Add(road, kUp * .002f, {0, 90, 0}) : road;
}

Model TurnPad(Color kerb) {
  // Two arrows chase each other round the pad's square rim.
  const Artwork arrows = Artwork(256, 256).Svg(
      "<rect x='14' y='14' width='228' height='228' rx='40' fill='none' stroke='#fff' stroke-width='12' "
      "stroke-dasharray='150 60'/>"
      "<path id='a' d='M150 -4L200 14L150 32Z' fill='#fff'/>"
      "<use href='#a' transform='rotate(180 128 128)'/>");
  // It lies a little above the section's own plate, and covers it, until it shrinks away.
  return Model(Box({0, .04f, 0}, {.97f, .03f, .97f}, kerb, .014f), Finishes::kPlastic)
      .Card(arrows, kUp * .057f, .9f, kFaceUp)
      .WithDetail(0.5f);
}

Model RacingCar(Color color) {
  Model car(Box({0, .13f, 0}, {.3f, .15f, .7f}, color, .07f), Finishes::kChina);
  for (const float z : {-.2f, .21f}) {
    car.AddPair(Rod({.13f, .1f, z}, {.23f, .1f, z}, .1f, kInk), Finishes::kMatte)
        .AddPair(Sphere({.205f, .1f, z}, .048f, kWhite));
  }
  return car.Add(Box({0, .2f, .2f}, {.08f, .025f, .24f}, kWhite))
      .Add(Sphere({0, .26f, -.06f}, .105f, kWhite))
      .Add(Ellipsoid({0, .27f, .01f}, {.08f, .045f, .05f}, kNavy))
      .AddPair(Box({.09f, .24f, -.3f}, {.03f, .12f, .06f}, kWhite))
      .Add(Box({0, .31f, -.31f}, {.42f, .035f, .14f}, color));
}

namespace {

/// The start lights stand on a post beside the road, not over it, so that the camera never sees the post
/// across the track in front of the car.
constexpr float kLightPost = -.62f;

}  // namespace

Model StartGate(Color color) {
  return Model(Capsule({kLightPost, 0, 0}, {kLightPost, .5f, 0}, .04f, color))
      .Add(Cylinder({kLightPost, .01f, 0}, .1f, .03f, kInk))
      .Add(Box({kLightPost, .62f, 0}, {.16f, .34f, .07f}, kInk, .03f))
      .Add(Box({0, kTrackHeight, 0}, {.5f, .025f, .2f}, kWhite, .005f),
           Tiled(Checks(kWhite, kInk), .2f, Mapping::Top));
}

Model StartLights(Color color) {
  // Stacked on the post's face, where the camera above the track sees them.
  Model lights;
  for (const float y : {.52f, .62f, .72f})
    lights.Add(Sphere({kLightPost, y, 0}, .055f, color), Finishes::kEmissive);
  return lights.WithDetail(0.5f);
}

namespace {

Model TyreStack(Color color) {
  Model tyres;
  for (int i = 0; i < 3; ++i)
    tyres.Add(Torus({0.02f * static_cast<float>(i % 2), 0.07f + 0.13f * static_cast<float>(i), 0}, 0.19f,
                    0.075f, i == 1 ? kWhite : color));
  return tyres;
}

Model Cones() {
  return Model().Add(TrafficCone(), {-.17f, 0, .12f}).Add(TrafficCone(), {.2f, 0, -.1f}, {0, 25, 0});
}

Model FlagStand() {
  return Model()
      .Add(Capsule({-.2f, 0, 0}, {-.2f, .66f, 0}, .025f, kSteel))
      .Add(Cylinder({-.2f, .03f, 0}, .12f, .06f, kBlue))
      .Add(Box({.04f, .5f, 0}, {.46f, .3f, .025f}, kWhite).Turned({25, 0, 0}),
           Tiled(Checks(kWhite, kInk), .23f, Mapping::Front));
}

}  // namespace

TableKind Floor(int level) {
  constexpr std::array kFloors{TableKind::PlayMat, TableKind::Wood, TableKind::Desk, TableKind::Wood,
                               TableKind::PlayMat};
  return kFloors[static_cast<size_t>(level) % kFloors.size()];
}

Who Watcher(int level) { return level % 2 == 0 ? Who::Father : Who::Mother; }

void AddPaddock(Vec3 floor, int level, int variant) {
  // At the far left, the far right, the near left and the near right of the board.
  const std::array corners{floor + Vec3(-1.75f, 0, 3.45f), floor + Vec3(1.7f, 0, 3.5f),
                           floor + Vec3(-1.3f, 0, -3.15f), floor + Vec3(1.45f, 0, -3.3f)};
  const auto put = [&](int corner, const char* name, const Model& model, float yaw, float scale) {
    Place(name, model.Grounded().WithDetail(0.5f), corners[corner], {0, yaw, 0}, scale);
  };
  // A spare car, parked on the floor, low enough to keep clear of the board.
  const auto spareCar = [&](int corner, int color, float yaw) {
    put(corner, "SpareCar", RacingCar(ToyColor(color)), yaw, 1.3f);
  };
  switch (level % kRoomVariants) {
    case 0:  // The play corner's foam tiles, set out like a pit lane.
      put(0, "Tyres", TyreStack(ToyColor(variant)), 0, 2.2f);
      put(1, "Trophy", Trophy(), -20, 2);
      put(2, "Cones", Cones(), 0, 2.4f);
      spareCar(3, variant + 3, 35);
      break;
    case 1:  // The living room's floorboards, with mother's plant and the cat's ball.
      put(0, "Plant", Props::Plant(RoomTheme(variant).accent), 0, 1.5f);
      put(1, "Flag", FlagStand(), -25, 2.6f);
      put(2, "Ball", Props::Ball(kYellow), 0, 3);
      spareCar(3, variant + 2, -30);
      break;
    case 2:  // The garage's tiled floor: tyres, cones and a can of fuel.
      put(0, "Cones", Cones(), 20, 2.4f);
      put(1, "Tyres", TyreStack(kInk), 0, 2.2f);
      put(2, "Jar", Props::Jar(kRed, kYellow), 0, 5);
      spareCar(3, variant + 4, 150);
      break;
    case 3:  // Her bedroom: the race runs past her rocket, from flag to cup.
      put(0, "Rocket", Props::Rocket(kBlue), -20, 3.8f);
      put(1, "Trophy", Trophy(), 20, 2);
      put(2, "Flag", FlagStand(), 25, 2.2f);
      put(3, "Cones", Cones(), 0, 2.4f);
      break;
    default:  // The final, on the foam mat: the cup waits between the flags.
      put(0, "Tyres", TyreStack(kRed), 0, 2.2f);
      put(1, "Trophy", Trophy(), -20, 2.2f);
      put(2, "Flag", FlagStand(), 25, 1.6f);
      spareCar(3, variant + 1, 60);
  }
}

Model Throttle(Color color) {
  // A pistol grip with a trigger under the finger and the cable coiling down from its heel to the track.
  Model throttle(Capsule({0, -0.02f, -0.01f}, {0, -0.1f, 0.02f}, 0.026f, kSlate));
  throttle.Add(Box({0, 0.03f, 0.04f}, {0.06f, 0.06f, 0.16f}, color, 0.025f))
      .Add(Capsule({0, -0.015f, 0.07f}, {0, -0.05f, 0.075f}, 0.012f, kRed))
      .Add(Sphere({0, 0.048f, 0.06f}, 0.014f, kYellow))
      .Add(TaperedTube({{0, -0.12f, 0.02f, 0.014f},
                        {0, -0.2f, 0.06f, 0.014f},
                        {0, -0.3f, 0.12f, 0.014f},
                        {0, -0.42f, 0.2f, 0.014f}},
                       Darker(color, 0.25f)));
  return throttle.WithDetail(0.5f);
}

Model Barrier(Vec3 size, Color kerb) {
  // Blocks of the kerb's colours all round, like the crash barrier of a real circuit.
  constexpr float kBlock = 0.42f;
  Model barrier(Finishes::kPlastic);
  int count = 0;
  const auto side = [&](Vec3 from, Vec3 to) {
    const int blocks = static_cast<int>(std::round(Length(to - from) / kBlock));
    const Vec3 step = (to - from) / static_cast<float>(blocks);
    const bool alongX = std::abs(step.x) > 0;
    for (int i = 0; i < blocks; ++i) {
      const Vec3 middle = from + step * (static_cast<float>(i) + 0.5f) + kUp * 0.02f;
      const Vec3 extent = alongX ? Vec3(std::abs(step.x) - 0.02f, 0.16f, 0.16f)
                                 : Vec3(0.16f, 0.16f, std::abs(step.z) - 0.02f);
      barrier.Add(Box(middle, extent, count++ % 2 == 0 ? kerb : kWhite, 0.05f));
    }
  };
  const float x = size.x / 2, z = size.z / 2;
  side({-x, 0, z}, {x, 0, z});
  side({x, 0, z}, {x, 0, -z});
  side({x, 0, -z}, {-x, 0, -z});
  side({-x, 0, -z}, {-x, 0, z});
  return barrier.WithDetail(0.25f);
}

Model Trackside(int number) {
  Model thing;
  switch (number % 4) {
    case 0: thing = TyreStack(kRed); break;
    case 1:
      thing = Model().Add(TrafficCone(), {-.17f, 0, .12f}).Add(TrafficCone(), {.17f, 0, -.14f}, {0, 25, 0});
      break;
    case 2: thing = FlagStand(); break;
    default: thing = Trophy();
  }
  return thing.WithDetail(0.45f);
}

}  // namespace Hometide::SlotCar
