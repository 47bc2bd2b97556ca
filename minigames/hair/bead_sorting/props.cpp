/*
 * Builds the shapes and pictures of the game: the bowl, the beads, the tube and a bracelet, along
 * with the patterns that tell colours apart by more than hue. Sizes come from shared constants, so
 * that separately built parts such as the tube's trim and its glass line up. A colour's index
 * picks its pattern in both BeadMark and PaletteMark, whose cases must stay in step, or a pot
 * would show another mark than its beads. Bowl and Bracelet both place things round a circle
 * through Heading.
 */
#include "minigames/hair/bead_sorting/props.h"

#include <fmt/format.h>

#include "art/art.h"
#include "art/ui/sprites.h"

namespace Hometide::BeadSortingGame {

using namespace Art;

namespace {

constexpr float kMarkTile = kBeadRadius * 1.3f;  // one band, two dots, or two stripes a side
constexpr Color kFloorMark = Hex(0xD8D2E8);

}  // namespace

// Angles run from +x toward +z, as the sectors' spawn angles do: 0 gives (1, 0, 0) and 90 gives
// (0, 0, 1). The result is level, so callers add the height themselves.
Vec3 Heading(float degrees) { return {std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)}; }

Model Bowl(const std::vector<Color>& colors, float turn) {
  constexpr int kArcSteps = 14;
  constexpr float kOuter = kBowlRadius + 0.1f;
  // The profile runs from the middle of the underside, up the outer wall, over the rim and down
  // the inside to the middle of the floor.
  Model bowl(Lathe({{0, kTableY},
                    {kOuter - .08f, kTableY},
                    {kOuter, .05f},
                    {kOuter, kRimHeight - .03f},
                    {kBowlRadius, kRimHeight - .03f},
                    {kBowlRadius, -.02f},
                    {0, -.02f}},
                   kWhite, .03f),
             Finishes::kChina);
  // Five colours give bays of 72 degrees. The list must not be empty, as its size is the divisor.
  const float span = 360 / static_cast<float>(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    const float start = turn + span * static_cast<float>(i);
    Outline floor{{0, 0}};
    std::vector<Vec3> rim;
    for (int step = 0; step <= kArcSteps; ++step) {
      const float share = static_cast<float>(step) / kArcSteps;
      // The floor reaches .02 past the inner wall, so that no gap shows between them.
      const Vec3 edge = Heading(start + span * share) * (kBowlRadius + .02f);
      floor.emplace_back(edge.x, edge.z);
      rim.push_back(Heading(start + Lerp(4, span - 4, share)) * (kBowlRadius + .05f) +
                    kUp * (kRimHeight - .04f));
    }
    const Shape floorShape =
        Extrude({0, -.01f, 0}, floor, .02f, Lighter(colors[i], .62f), .002f).Turned(kFaceUp);
    // The floor wears its beads' mark, faintly.
    if (const auto mark = BeadMark(static_cast<int>(i), kFloorMark)) {
      bowl.Add(floorShape, Tiled(*mark, .3f, Mapping::Front), Finishes::kFloor);
    } else {
      bowl.Add(floorShape, Finishes::kFloor);
    }
    // The coloured rim stops 4 degrees short of each end of the bay, which leaves room for the
    // dividers. A divider's box lies along x and is turned by minus `start`, because Heading
    // counts toward +z. Its top comes out at exactly kDividerHeight and its foot at -.04, sunk
    // into the floor.
    bowl.Add(Tube(rim, .066f, colors[i]))
        .Add(Box(Heading(start) * (kBowlRadius / 2) + kUp * (kDividerHeight / 2 - .02f),
                 {kBowlRadius + .06f, kDividerHeight + .04f, kDividerWidth}, kWhite, .03f)
                 .Turned({0, -start, 0}));
  }
  return bowl.Add(Capsule(kZero, kUp * (kDividerHeight - .03f), .06f, kWhite))
      .Shadow(kUp * kTableY, Vec2(kOuter * 1.15f));
}

Model BeadModel(BeadKind kind) {
  constexpr float r = kBeadRadius;
  const Shape shape = [kind] {
    switch (kind) {
      // The ring reaches 1.06 r from its middle and leaves a hole of .18 r, before the stretch
      // makes it taller.
      case BeadKind::Ring: return Torus(kZero, r * .62f, r * .44f, kWhite).Scaled({1, 1.55f, 1});
      case BeadKind::Cube: return Box(kZero, Vec3(r * 1.6f), kWhite, r * .42f);
      case BeadKind::Star:
        return Extrude(kZero, Rounded(StarOutline(r * 1.32f, 5, .6f), r * .2f), r * 1.15f, kWhite, r * .3f);
      // Round and Animal beads share the plain sphere.
      default: return Sphere(kZero, r, kWhite);
    }
  }();
  // Printed with plain white, so that the mesh carries the texture coordinates of the marks.
  return Model().Add(shape, Tiled(Artwork(4, 4, kWhite), kMarkTile, Mapping::Around)).WithDetail(0.36f);
}

// Indices 0, 5 and so on get no mark. The others keep a white ground, so that a tint shows through
// in full.
std::optional<Artwork> BeadMark(int colorIndex, Color mark) {
  switch (colorIndex % 5) {
    case 1: return Bands(kWhite, mark, 0.34f);
    case 2: return Dots(kWhite, mark, 0.16f);
    case 3: return Stripes(kWhite, mark, 0.3f);
    case 4: return Checks(kWhite, mark);
    default: return std::nullopt;
  }
}

Sprite PaletteMark(int colorIndex) {
  // The bead's mark darkens its tint by about this much.
  constexpr const char* kInk = R"(fill="#2E2850" fill-opacity="0.42")";
  std::string marks;
  switch (colorIndex % 5) {
    case 1:
      // The bands cover 22 to 39 and 61 to 78, which leaves 22 free above and below.
      marks = fmt::format(R"(<rect x="0" y="22" width="100" height="17" {0}/><rect x="0" y="61" width="100" )"
                          R"(height="17" {0}/>)",
                          kInk);
      break;
    case 2:
      for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
          // Odd rows shift by half the spacing of 24, so row 0 starts at 14 and row 1 at 26.
          const int x = 14 + 24 * column + (row % 2) * 12;
          marks += fmt::format(R"(<circle cx="{}" cy="{}" r="7" {}/>)", x, 14 + 24 * row, kInk);
        }
      }
      break;
    case 3:
      // Each stripe is 11 wide and leans 40 to the left on its way down. The last one starts at
      // 120, outside the picture, and ends at 80 inside it.
      for (int i = -2; i < 6; ++i) {
        marks += fmt::format(R"(<polygon points="{},0 {},0 {},100 {},100" {}/>)", 24 * i, 24 * i + 11,
                             24 * i - 29, 24 * i - 40, kInk);
      }
      break;
    case 4:
      for (int row = 0; row < 4; ++row) {
        // Starting at the row's parity staggers the squares: row 0 fills x = 0 and 50, row 1 fills
        // 25 and 75.
        for (int column = row % 2; column < 4; column += 2) {
          marks +=
              fmt::format(R"(<rect x="{}" y="{}" width="25" height="25" {}/>)", 25 * column, 25 * row, kInk);
        }
      }
      break;
    default: return {};
  }
  // The clip circle trims the marks to a round pot. The second literal needs its own delimiter,
  // because the `)"` after `url(#c` would end a plain raw string.
  return Ui::SvgSprite(
      fmt::format(
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 100 100">)"
          R"svg(<clipPath id="c"><circle cx="50" cy="50" r="50"/></clipPath><g clip-path="url(#c)">{}</g></svg>)svg",
          marks),
      {128, 128});
}

// The collar's neck ends at .16 above the tube's top and the bulb begins at .14, so the two
// overlap without a gap.
Model TubeTrim() {
  // The squeeze bulb on top says "suction" without a hose, which would run across the labels and the bar.
  return Model(Finishes::kPlastic)
      .Add(Torus(kUp * kTubeMouth, kTubeRadius, .04f, kWhite))
      .Add(Lathe({{kTubeRadius + .03f, kTubeTop - .03f},
                  {kTubeRadius + .03f, kTubeTop + .05f},
                  {.14f, kTubeTop + .12f},
                  {.11f, kTubeTop + .16f}},
                 kWhite))
      .Add(Lathe({{.1f, kTubeTop + .14f},
                  {.17f, kTubeTop + .2f},
                  {.19f, kTubeTop + .29f},
                  {.15f, kTubeTop + .37f},
                  {.06f, kTubeTop + .42f},
                  {0, kTubeTop + .43f}},
                 kWhite, .04f));
}

// The grip rings widen with the bulb that TubeTrim builds: radius .125 at height .15 and .165 at
// height .19. Changing that profile means changing them too.
Model TubeBody() {
  Model body(Cylinder(kUp * (kTubeMouth + kTubeTop) / 2.0f, kTubeRadius, kTubeTop - kTubeMouth, kWhite),
             Finishes::kGlass);
  // Grip rings round the bulb's neck and a glint on its crown.
  for (const float y : {kTubeTop + .15f, kTubeTop + .19f})
    body.Add(Torus(kUp * y, .125f + (y - kTubeTop - .15f), .018f, kSteel), Finishes::kPlastic);
  return body.Add(Ellipsoid({-.06f, kTubeTop + .34f, -.09f}, {.04f, .03f, .035f}, kWhite),
                  Finishes::kPlastic);
}

Model Bracelet(const std::vector<Color>& colors, float radius) {
  constexpr int kBeads = 12;
  Model bracelet(Torus(kUp * .05f, radius, .012f, kWhite), Finishes::kChina);
  for (int i = 0; i < kBeads; ++i) {
    // Colours repeat in order, so with five of them the first two get three beads each and the
    // rest two. At .21 of the radius, neighbours 30 degrees apart do not touch.
    bracelet.Add(Sphere(Heading(360.0f * static_cast<float>(i) / kBeads) * radius + kUp * .05f, radius * .21f,
                        colors[i % colors.size()]));
  }
  return bracelet.WithDetail(0.4f);
}

}  // namespace Hometide::BeadSortingGame
