#include "minigames/hair/common/salon_props.h"

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Hair {
namespace {

using namespace Art;
using namespace Art::Props;

constexpr float kWallDistance = 3.1f;
constexpr float kFurnitureZ = -0.3f;

/// These walls have their face at z 0.
Model Wall(const Theme& theme) {
  constexpr float kWidth = 2 * kWallDistance;
  return Model()
      .Add(Box({0, 2.5f, 0.05f}, {kWidth, 5, 0.1f}, kWhite, 0),
           Tiled(Stripes(theme.wall, Lighter(theme.wall, 0.3f)), 0.4f), Finishes::kWall)
      .Add(Box({0, 0.05f, 0}, {kWidth, 0.16f, 0.07f}, kWhite, 0.025f), Finishes::kWall)
      .Add(Bunting(3, 0.25f), {-1.5f, 2.45f, 0})
      .Add(Bunting(3, 0.25f), {1.5f, 2.45f, 0});
}

Model WindowWall(const Theme& theme) {
  return Wall(theme)
      .Add(Window({1.1f, 1}, theme.accent), {0, 1.5f, 0})
      .Add(Plant(theme.accent).Grounded(), {-1.2f, 0, kFurnitureZ}, kZero, 1.4f)
      .Add(Dresser({0.9f, 0.7f, 0.45f}, theme.furniture).Grounded(), {1.35f, 0, kFurnitureZ})
      // On the floor by the dresser, not on top of it: from a camera that looks down at her, the top of the
      // dresser lines up with her crown, and a teddy there reads as sitting on her head.
      .Add(Teddy().Grounded(), {0.72f, 0, kFurnitureZ - 0.05f}, {0, -20, 0}, 1.2f)
      .Add(PictureFrame("🦄", 0.45f), {-1.6f, 1.65f, 0})
      .Add(PictureFrame("🌷", 0.4f), {1.7f, 1.7f, 0});
}

Model SofaWall(const Theme& theme) {
  return Wall(theme)
      .Add(Sofa(theme.furniture, theme.accent).Grounded(), {0, 0, -0.42f})
      .Add(PictureFrame("🌈", 0.55f), {-0.45f, 1.6f, 0})
      .Add(PictureFrame("🦋", 0.42f), {0.45f, 1.55f, 0})
      .Add(Lamp().Grounded(), {1.5f, 0, kFurnitureZ})
      .Add(Plant(kYellow).Grounded(), {-1.6f, 0, kFurnitureZ}, kZero, 1.3f)
      .Add(Clock(theme.accent), {-1.7f, 1.7f, 0});
}

}  // namespace

void PlaceSalonRoom(int variant, float yaw) {
  const Theme& theme = RoomTheme(variant);
  const auto placeWall = [yaw](const Model& wall, float wallYaw) {
    Place("Wall", wall.WithDetail(0.5f), Euler(0, yaw + wallYaw, 0) * kForward * kWallDistance,
          {0, yaw + wallYaw, 0});
  };
  Place("Room", HairCorner(variant).WithDetail(0.6f), Euler(0, yaw, 0) * Vec3(kWallZ - kWallDistance, 0, 0),
        {0, yaw + 270, 0});
  placeWall(WindowWall(theme), 0);
  placeWall(SofaWall(theme), 90);
  placeWall(WindowWall(theme), 180);
  Place("Rug", Rug({1.2f, 1.2f}, theme.wall), kUp * 0.008f, {0, yaw, 0});
}

Model SalonStool(Color seat) {
  return Model(Cylinder({0, kSeatHeight - 0.045f, -0.02f}, 0.2f, 0.09f, seat, 0.04f))
      .Add(
          Lathe({{0.19f, 0.01f}, {0.18f, 0.04f}, {0.04f, 0.08f}, {0.03f, 0.3f}, {0.09f, kSeatHeight - 0.08f}},
                kCream)
              .Moved({0, 0, -0.02f}),
          Finishes::kChina)
      .Shadow({0, 0.024f, 0.02f}, {0.36f, 0.36f})
      .Shadow({0, kSeatHeight + 0.002f, -0.01f}, {0.185f, 0.185f});
}

Model MirrorStand(Color frame, float height) {
  constexpr int kBulbs = 14;
  const Vec2 rim = kGlassRadii + 0.025f;
  const auto onRim = [rim](float t) {
    return Vec3(Vec2(std::sin(2 * kPi * t), std::cos(2 * kPi * t)) * rim, 0);
  };
  Model stand(SweptTube([=](float t) { return Vec4(onRim(t), 0.04f); }, frame, 48));
  const Model bulb(Sphere(kZero, 0.026f, Lighter(kButter, 0.5f)), Finishes::kEmissive);
  for (int i = 1; i < kBulbs; ++i) {
    stand.Add(bulb.WithDetail(0.4f), onRim(static_cast<float>(i) / kBulbs) + kBack * 0.03f);
  }
  return stand.Add(Extrude({0, 0, 0.025f}, EllipseOutline(rim), 0.02f, frame))
      .Add(Bow(kPink), {0, rim.y + 0.01f, -0.05f}, kZero, 1.7f)
      .Add(
          Lathe({{0.22f, -height}, {0.2f, 0.05f - height}, {0.035f, 0.1f - height}, {0.03f, -rim.y}}, frame));
}

}  // namespace Hometide::Hair
