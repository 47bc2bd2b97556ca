/*
 * Builds the hair, ornaments, hand mirror and dressing corner in code. The hair on the head and
 * the strand profile are functions of uv whose two edges must meet at a seam, while the ornaments
 * are put together from simple solids, with details for the viewer at negative z. Helpers in the
 * unnamed namespace supply parts: RibbonBow() serves as a bowtie and as trim on the mirror, and
 * CombedHair() samples CombedHairAt() on a grid. DressingCorner() picks furniture and things by
 * room variant.
 */
#include "minigames/hair/braiding/props.h"

#include <array>

#include "art/props/props.h"
#include "art/rooms/rooms.h"

namespace Hometide::Braiding {
namespace {

using namespace Art;

constexpr Finish kSilk{.specular = 0.22f, .shininess = 40, .rim = 0.55f, .subsurface = 0.5f};
constexpr int kLocksInStrand = 6;
constexpr int kLocksOnHead = 16;

/// A point of the hair on the head. The uvs run round the place where it is gathered, from below, and from
/// there out to the hairline, where it sinks into the scalp.
Vertex CombedHairAt(Vec2 uv) {
  constexpr Vec3 kCenter{0, 0.2f, -0.14f};
  constexpr Vec3 kRadii{1.1f, 1.03f, 1.0f};
  const float upness = std::sin(uv.x * kPi);
  // abs() keeps rounding near uv.x = 1 from passing a tiny negative number to pow(), which would
  // give NaN. The hair reaches 56 degrees from the gathering point at the bottom and 142 over the
  // top.
  const float reach = Lerp(56, 142, std::pow(std::abs(upness), 2.4f));
  // The locks bow towards the parting, as combed hair does.
  const float around = 360 * uv.x + 16 * std::sin(uv.x * 2 * kPi) * uv.y;
  // Read from the right: tilt away from the back by the row's share of the reach, swing round,
  // then tip the whole by 8 degrees. At uv.y = 0 the swing has no effect, so that row falls on one
  // point.
  const Vec3 direction = Euler(-8, 0, 0) * Euler(0, 0, around) * Euler(-reach * uv.y, 0, 0) * kBack;
  // Locks of uneven width and fullness, rounded on top and meeting in soft, shallow partings: even,
  // deep grooves read as a moulded shell rather than hair.
  const float warped = uv.x + 0.012f * std::sin(uv.x * 2 * kPi * 5);
  // Locks, warp and fullness run through whole periods from uv.x 0 to 1, which closes the seam, so
  // their counts must stay whole. The power below 1 widens the crests and narrows the partings.
  const float lock = std::pow(0.5f - 0.5f * std::cos(2 * kPi * kLocksOnHead * warped), 0.6f);
  const float fullness = 0.7f + 0.3f * std::sin(uv.x * 2 * kPi * 7 + 1.3f);
  const float body = SmoothStep(0, 0.35f, uv.y);
  // A full crest halfway out stands at 1.015 + 0.06 = 1.075; at the hairline 0.14 comes off,
  // leaving at most 0.935 of the radii.
  const float height =
      1.015f + (0.015f + 0.045f * lock * fullness) * body - 0.14f * SmoothStep(0.8f, 1, uv.y);
  return {.position = kCenter + direction * kRadii * height,
          .occlusion = Lerp(0.62f, 1, lock) * Lerp(0.6f, 1, body),
          .uv = {uv.x * 3, uv.y}};
}

Model RibbonBow(Color color) {
  // Two overlapping cones blend into one puffed loop, flattened and hollowed at the front. It is
  // modelled at positive x, and AddPair() supplies its twin.
  const Shape loop = Cone({0.05f, 0, 0}, {0.23f, 0.045f, 0}, 0.05f, 0.135f, color)
                         .Add(Cone({0.05f, 0, 0}, {0.22f, -0.05f, 0}, 0.05f, 0.11f, color), 0.03f)
                         .Scaled({1, 1, 0.6f})
                         .Cut(Ellipsoid({0.15f, 0, -0.075f}, {0.09f, 0.022f, 0.04f}, Darker(color)), 0.025f);
  const Outline tail{{0, 0}, {0.06f, 0.02f}, {0.24f, -0.26f}, {0.15f, -0.25f}, {0.11f, -0.33f}};
  return Model(Ellipsoid({0, 0, -0.03f}, {0.07f, 0.08f, 0.075f}, Lighter(color)))
      .AddPair(loop)
      .AddPair(Extrude({0, 0, 0.02f}, Rounded(tail, 0.015f), 0.04f, color, 0.018f));
}

Model Butterfly(Color color) {
  return Model(Capsule({0, -0.13f, -0.04f}, {0, 0.12f, -0.04f}, 0.05f, kCream))
      .AddPair(Ellipsoid({0.18f, 0.1f, 0}, {0.19f, 0.14f, 0.05f}, color).Turned({0, 0, 35}))
      .AddPair(Ellipsoid({0.13f, -0.12f, 0}, {0.14f, 0.1f, 0.045f}, Lighter(color)).Turned({0, 0, -40}))
      .AddPair(Ellipsoid({0.22f, 0.13f, -0.04f}, {0.055f, 0.055f, 0.02f}, kWhite));
}

Model Blossom(Color color) {
  Model flower(Ellipsoid({0, 0, -0.06f}, {0.095f, 0.095f, 0.07f}, kCream));
  for (int petal = 0; petal < 5; ++petal) {
    // Turned about the flower's centre and not its own, each petal lands 72 degrees on from the
    // last, and five close the ring.
    flower.Add(
        Ellipsoid({0, 0.17f, 0}, {0.115f, 0.135f, 0.065f}, color).TurnedAbout(kZero, {0, 0, petal * 72}));
  }
  return flower;
}

Model RoundFrame(float radius, float thickness, Color color) {
  return Model(Torus(kZero, radius + thickness / 2, thickness, color).Turned({90, 0, 0}))
      .Add(Cylinder({0, 0, thickness * 0.8f}, radius, thickness, Darker(color)).Turned({90, 0, 0}));
}

}  // namespace

MeshRef CombedHair() {
  return Mesh::CreateLazy([] {
    // Eight steps per lock give 128 columns of quads. One more column of vertices repeats the
    // seam, where the position matches column 0 but the texture coordinate is 3 instead of 0.
    constexpr int kColumns = kLocksOnHead * 8 + 1;
    constexpr int kRows = 18;
    MeshData hair;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        hair.vertices.push_back(CombedHairAt(Vec2(column, row) / Vec2(kColumns - 1, kRows - 1)));
        const int corner = row * kColumns + column;
        // Row and column 0 have no earlier neighbours to join. Later quads look back to vertices
        // already pushed, so the row-by-row order matters.
        if (row > 0 && column > 0) hair.AddQuad(corner - kColumns - 1, corner - kColumns, corner, corner - 1);
      }
    }
    return hair.RecalculateNormals();
  });
}

Model Curls(Color color) {
  // The fourth number is the tube's radius, which shrinks to 0.035 at the tip.
  const Shape curl = TaperedTube({{0.8f, 0.5f, 0.42f, 0.12f},
                                  {0.99f, 0, 0.44f, 0.16f},
                                  {0.96f, -0.45f, 0.42f, 0.14f},
                                  {1.02f, -0.78f, 0.38f, 0.1f},
                                  {0.88f, -1, 0.38f, 0.035f}},
                                 color);
  return Model(Finishes::kHair).AddPair(curl);
}

MaterialRef StrandMaterial(Color top, Color color) {
  const MaterialRef material = Material::Create("silky_hair");
  material->SetFinish(kSilk);
  material->SetColor("_TopColor", top);
  material->SetColor("_EndColor", color);
  return material;
}

MaterialRef ScalpMaterial(Color color) {
  // The same colour at both ends leaves no shading from root to end.
  const MaterialRef material = StrandMaterial(color, color);
  material->SetKeyword("SCALP");
  return material;
}

float StrandProfile(Vec2 uv) {
  const float lock = std::abs(std::sin(kPi * kLocksInStrand * uv.x));
  // The absolute sine gives six rounded locks with sharp grooves, and is 0 at both ends of uv.x,
  // so the seam closes. Fullness goes from 1.1 at the head to 1.46 along the strand and 0.84 at
  // its end; a crest takes 1.02 of that and a groove 0.88.
  const float fullness = 1.1f + 0.36f * SmoothStep(0, 0.12f, uv.y) - 0.62f * SmoothStep(0.88f, 1, uv.y);
  return fullness * (0.88f + 0.14f * lock);
}

Model StrandTip(Color color) {
  Shape tip;
  for (int lock = 0; lock < 5; ++lock) {
    const Vec3 outward = Euler(0, 0, lock * 72 + 20) * kRight;
    const float length = 0.62f - 0.07f * static_cast<float>(lock % 3);
    // Three components for the centre line and a fourth for the radius. The belly peaks about 40%
    // of the way along; at the end the radius is down to 0.012 and the lock has swept 0.09 to the
    // side.
    const auto curve = [&](float t) {
      const float belly = std::sin(kPi * std::pow(t, 0.75f));
      return Vec4(outward * (0.03f + 0.085f * belly + 0.03f * t) + Vec3(0.09f * t * t * t, 0, length * t),
                  0.012f + 0.055f * belly + 0.04f * (1 - t));
    };
    tip.Add(SweptTube(curve, color, 14), 0.012f);
  }
  return Model().Add(tip, Finishes::kHair, {.triangles = 900});
}

Model HairTie(Color color) {
  constexpr int kFolds = 9;
  Shape tie;
  for (int fold = 0; fold < kFolds; ++fold) {
    // Neighbouring folds differ by 0.015 in z, except that with nine of them folds 8 and 0 meet
    // level where the ring closes.
    const Shape puff = Ellipsoid({0.135f, 0, fold % 2 * 0.015f}, {0.088f, 0.058f, 0.11f}, color);
    tie.Add(puff.TurnedAbout(kZero, {0, 0, fold * 360.0f / kFolds}), 0.015f);
  }
  return Model().Add(tie, Finishes::kPlastic, {.triangles = 900});
}

Model Bowtie(BowtieShape shape, Color color) {
  const auto charm = [&](const Outline& outline) {
    return Model(Extrude(kZero, Rounded(outline, 0.04f), 0.15f, color, 0.07f))
        .Add(Ellipsoid({-0.09f, 0.07f, -0.07f}, {0.045f, 0.03f, 0.015f}, kWhite).Turned({0, 0, 35}));
  };
  switch (shape) {
    case BowtieShape::Bow: return RibbonBow(color);
    case BowtieShape::Butterfly: return Butterfly(color);
    case BowtieShape::Flower: return Blossom(color);
    case BowtieShape::Heart: return charm(HeartOutline(0.58f));
    case BowtieShape::Star: return charm(StarOutline(0.37f));
  }
  // Reached only with a value outside the enum.
  return Model();
}

Model HandMirrorFrame(float radius, float handleLength, Color color) {
  // The handle begins 0.07 below the radius and ends handleLength below it, so handleLength must
  // exceed 0.07. The bow sits in front of the joint.
  return RoundFrame(radius, 0.065f, color)
      .Add(Cone({0, -radius - 0.07f, 0}, {0, -radius - handleLength, 0}, 0.06f, 0.085f, color))
      .Add(RibbonBow(kWhite), {0, -radius - 0.06f, -0.08f}, kZero, 0.6f);
}

MeshRef MirrorGlass(float radius) {
  constexpr uint32_t kCorners = 32;
  MeshData disc;
  for (uint32_t i = 0; i < kCorners; ++i) {
    const Vec3 outward = Euler(0, 0, i * -360.0f / kCorners) * kUp;
    // Halving and shifting fits the rim into the texture square: the top corner, at (0, 1), gets
    // uv (0.5, 1).
    disc.vertices.push_back(
        {.position = outward * radius, .normal = kBack, .uv = Vec2(outward) / 2.0f + 0.5f});
    // A fan around corner 0, begun once three corners exist: 32 corners give 30 triangles.
    if (i >= 2) disc.AddTriangle(0, i - 1, i);
  }
  return Mesh::Create(std::move(disc));
}

Model Pouf(float height, Color color) {
  Model pouf(Cylinder({0, height - 0.045f, 0}, 0.2f, 0.17f, color, 0.07f), Finishes::kCloth);
  pouf.Add(Torus({0, height - 0.12f, 0}, 0.18f, 0.016f, kWhite));
  // Two z sides times a mirrored pair make four legs. They start inside the seat, and the foot's
  // radius equals its height of 0.018, so it reaches the floor.
  for (const float z : {-1.0f, 1.0f}) {
    pouf.AddPair(Cone({0.1f, height - 0.1f, z * 0.1f}, {0.13f, 0.018f, z * 0.13f}, 0.03f, 0.018f, kPine),
                 Finishes::kWood);
  }
  return pouf.Grounded();
}

Model DressingCorner(int variant, float buntingHeight) {
  using namespace Props;
  // The middle of the counter top. Furniture 0.38 deep reaches 0.19 back from here, which leaves
  // 0.01 to the wall.
  constexpr Vec3 kTop{0, 0.6f, kWallZ - 0.2f};
  /// Above the counter on her left, where she glances now and then.
  constexpr Vec3 kHigh{kWallFeature.x, kWallFeature.y, kWallZ};
  const Theme& theme = RoomTheme(variant);
  const Color accent = theme.accent;
  // Some rooms have a kitchen-like counter, others a chest of drawers.
  const Vec3 top{1.5f, kTop.y, 0.38f};
  const Model furniture = variant % 2 == 0 ? Counter(top, Lighter(theme.furniture, 0.5f), kWhite)
                                           : Dresser(top, Lighter(theme.furniture, 0.3f));
  Model room = EmptyRoom(variant)
                   .Add(furniture.Grounded(), WithY(kTop, 0))
                   .Add(Bunting(2.2f, 0.14f), {0, buntingHeight, kWallZ}, kZero, 0.7f)
                   .Add(Rug({1.3f, 0.9f}, theme.wall), {0, 0, kWallZ - 0.85f});
  // Each room has its own things on the wall and on the counter: one on her left, one on her right.
  const auto counter = [&](const Model& left, float leftScale, const Model& right, float rightScale) {
    room.Add(left.WithDetail(0.7f).Grounded(), kTop + Vec3(-0.5f, 0, -0.02f), {0, -25, 0}, leftScale)
        .Add(right.WithDetail(0.7f).Grounded(), kTop + Vec3(0.48f, 0, 0.04f), {0, 20, 0}, rightScale);
  };
  // A little print high on the wall at her left, another in each room.
  constexpr std::array kPrints{"🌸", "⭐", "🦋", "🎀", "🌈"};
  // The variant must not be negative, and kPrints needs an entry for each possible remainder.
  room.Add(PictureFrame(kPrints[static_cast<size_t>(variant % kRoomVariants)], 0.2f, kWhite,
                        Lighter(accent, 0.7f)),
           {-0.44f, 1.35f, kWallZ}, {0, 0, 6});
  switch (variant % kRoomVariants) {
    case 0:
      room.Add(Window({0.42f, 0.5f}, Lighter(accent, 0.3f)), kHigh, kZero, 0.55f)
          .Add(Bottle(ToyColor(variant)).Grounded(), kTop + Vec3(-0.33f, 0, 0.03f));
      counter(Teddy(), 0.75f, FlowerVase(accent), 0.9f);
      break;
    case 1:
      room.Add(PictureFrame("🦄", 0.34f, accent, Lighter(kMint, 0.5f)), kHigh + Vec3(0.05f, 0, 0), {0, 0, 4})
          .Add(Jar(kViolet, kWhite).Grounded(), kTop + Vec3(0.31f, 0, -0.08f), kZero, 0.7f);
      counter(Duck(), 0.85f, Plant(accent), 0.45f);
      break;
    case 2:
      // The shelf hangs 0.16 below the feature point, and its things start 0.02 higher to stand on
      // the board.
      room.Add(Shelf(0.62f, kWhite, 0.16f), kHigh + Vec3(0, -0.16f, 0))
          .Add(Books(6, variant).Grounded(), kHigh + Vec3(-0.12f, -0.14f, -0.08f), {0, 180, 0}, 0.8f)
          .Add(Cactus(accent).Grounded(), kHigh + Vec3(0.2f, -0.14f, -0.08f), kZero, 0.8f)
          .Add(Bottle(ToyColor(variant)).Grounded(), kTop + Vec3(-0.33f, 0, 0.03f));
      counter(StackingRings(), 0.8f, BookStack(variant), 0.9f);
      break;
    case 3:
      room.Add(Clock(accent), kHigh + Vec3(0.04f, 0.02f, 0), kZero, 0.8f)
          .Add(Jar(kPink, kWhite).Grounded(), kTop + Vec3(0.31f, 0, -0.08f), kZero, 0.7f);
      counter(Teddy(Hex(0xE8C9A0), accent), 0.72f, Cactus(kYellow), 1.2f);
      break;
    // Takes the remainders from 4 up, so a further room variant would still be furnished.
    default:
      room.Add(Window({0.36f, 0.46f}, kClear), kHigh, kZero, 0.7f)
          .Add(Bottle(ToyColor(variant)).Grounded(), kTop + Vec3(-0.33f, 0, 0.03f));
      counter(Ball(accent), 0.55f, FlowerVase(kWhite, accent), 0.9f);
      break;
  }
  return room;
}

}  // namespace Hometide::Braiding
