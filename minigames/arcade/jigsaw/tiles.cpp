#include "minigames/arcade/jigsaw/tiles.h"

#include "art/modelling/piping.h"
#include "engine/render/mesh_renderer.h"

namespace Hometide::Jigsaw {

using namespace Art;

namespace {

constexpr float kGap = 0.008f;  // shaved off each edge, so that the cuts show

/// Adds one side of a tile, going counter-clockwise from a corner. A `knob` of 1 sticks out, -1 is a socket.
void AddSide(Outline& outline, Vec2 from, Vec2 to, int knob) {
  const float length = Length(to - from);
  const Vec2 along = (to - from) / length;
  const Vec2 out(along.y, -along.x);
  outline.push_back(from + (along - out) * kGap);
  if (knob == 0) return;

  constexpr int kSteps = 12;
  constexpr float kNeck = 42 * kDegToRad;  // half of the circle that the neck takes
  const float radius = 0.14f * length - knob * kGap;
  const Vec2 middle = (from + to) / 2.0f;
  const Vec2 center = middle + out * (knob * 0.135f * length);
  const Vec2 foot = along * (0.13f * length - knob * kGap);
  outline.push_back(middle - foot - out * kGap);
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = Lerp(kNeck, 2 * kPi - kNeck, static_cast<float>(i) / kSteps);
    outline.push_back(center - (along * std::sin(angle) + out * (knob * std::cos(angle))) * radius);
  }
  outline.push_back(middle + foot - out * kGap);
}

}  // namespace

Vec2 Cut::CenterOf(int tile) const {
  return (Vec2(tile % columns, rows - 1 - tile / columns) + 0.5f) * TileSize() - kPictureSize / 2.0f;
}

Outline Cut::OutlineOf(int tile) const {
  const int column = tile % columns, row = tile / columns;
  // Like the squares of a chessboard, half the tiles have their knobs at the sides and half above and below.
  const int sideways = (column + row) % 2 ? 1 : -1;
  const Vec2 half = TileSize() / 2.0f;
  Outline outline;
  AddSide(outline, -half, {half.x, -half.y}, row == rows - 1 ? 0 : -sideways);
  AddSide(outline, {half.x, -half.y}, half, column == columns - 1 ? 0 : sideways);
  AddSide(outline, half, {-half.x, half.y}, row == 0 ? 0 : -sideways);
  AddSide(outline, {-half.x, half.y}, -half, column == 0 ? 0 : sideways);
  return outline;
}

Object& PlaceTile(Object& parent, const Cut& cut, int tile, const Artwork& picture, Vec3 position) {
  const Shape slab = Extrude(kZero, cut.OutlineOf(tile), kTileThickness, kWhite, 0.018f).Turned(kFaceUp);
  // Many and flat, a tile needs no more than its outline's worth of triangles.
  const Model model =
      Model(Finishes::kMatte).Add(slab, Tiled(picture, kPictureSize.x, Mapping::Front)).WithDetail(0.7f);
  Object& object = Place(parent, "Tile" + std::to_string(tile), model, position);

  // All tiles share one texture, which the print centres on each; slide it to this tile's share.
  const Vec3 middle = model.Bounds().Center();
  const Vec2 share = (cut.CenterOf(tile) + Vec2(middle.x, middle.z)) / kPictureSize;
  object.Require<MeshRenderer>().OwnMaterial().SetTextureOffset(share);
  return object;
}

Model TrayModel(const Artwork& picture, Color color) {
  const Vec2 size = picture.Size();
  const Artwork pale = Artwork(picture).Rectangle(size / 2.0f, size, Hex(0xA9794C, 0.88f));
  const Vec2 outer = kPictureSize + 0.17f;
  return Model(Finishes::kWood)
      .Add(Box({0, -0.04f, 0}, {outer.x, 0.06f, outer.y}, Darker(color, 0.12f), 0.03f))
      .Add(Piping(outer, 0.02f, 0.085f, color, 0.12f), Finishes::kPlastic)
      .Add(Box({0, -0.02f, 0}, {kPictureSize.x, 0.04f, kPictureSize.y}, kWhite, 0.005f),
           Stretched(pale, Mapping::Top), Finishes::kFloor);
}

}  // namespace Hometide::Jigsaw
