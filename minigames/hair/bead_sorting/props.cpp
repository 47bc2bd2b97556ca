#include "minigames/hair/bead_sorting/props.h"

#include "art/art.h"

namespace Hometide::BeadSortingGame {

using namespace Art;

Vec3 Heading(float degrees) { return {std::cos(degrees * kDegToRad), 0, std::sin(degrees * kDegToRad)}; }

Model Bowl(const std::vector<Color>& colors) {
  constexpr int kArcSteps = 14;
  constexpr float kOuter = kBowlRadius + 0.1f;
  Model bowl(Lathe({{0, kTableY},
                    {kOuter - .08f, kTableY},
                    {kOuter, .05f},
                    {kOuter, kRimHeight - .03f},
                    {kBowlRadius, kRimHeight - .03f},
                    {kBowlRadius, -.02f},
                    {0, -.02f}},
                   kWhite, .03f),
             Finishes::kChina);
  const float span = 360 / static_cast<float>(colors.size());
  for (size_t i = 0; i < colors.size(); ++i) {
    const float start = span * static_cast<float>(i);
    Outline floor{{0, 0}};
    std::vector<Vec3> rim;
    for (int step = 0; step <= kArcSteps; ++step) {
      const float share = static_cast<float>(step) / kArcSteps;
      const Vec3 edge = Heading(start + span * share) * (kBowlRadius + .02f);
      floor.emplace_back(edge.x, edge.z);
      rim.push_back(Heading(start + Lerp(4, span - 4, share)) * (kBowlRadius + .05f) +
                    kUp * (kRimHeight - .04f));
    }
    bowl.Add(Extrude({0, -.01f, 0}, floor, .02f, Lighter(colors[i], .62f), .002f).Turned(kFaceUp),
             Finishes::kFloor)
        .Add(Tube(rim, .066f, colors[i]))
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
      case BeadKind::Ring: return Torus(kZero, r * .62f, r * .44f, kWhite).Scaled({1, 1.55f, 1});
      case BeadKind::Cube: return Box(kZero, Vec3(r * 1.6f), kWhite, r * .42f);
      case BeadKind::Star:
        return Extrude(kZero, Rounded(StarOutline(r * 1.32f, 5, .6f), r * .2f), r * 1.15f, kWhite, r * .3f);
      default: return Sphere(kZero, r, kWhite);
    }
  }();
  return Model(shape).WithDetail(0.36f);
}

Model TubeTrim() {
  return Model(Finishes::kPlastic)
      .Add(Torus(kUp * kTubeMouth, kTubeRadius, .04f, kWhite))
      .Add(Lathe({{kTubeRadius + .03f, kTubeTop - .03f},
                  {kTubeRadius + .03f, kTubeTop + .05f},
                  {.14f, kTubeTop + .15f},
                  {.1f, kTubeTop + .24f}},
                 kWhite));
}

Model TubeBody() {
  Model body(Cylinder(kUp * (kTubeMouth + kTubeTop) / 2.0f, kTubeRadius, kTubeTop - kTubeMouth, kWhite),
             Finishes::kGlass);
  // The hose climbs away from the viewer, so that it never hides the bowl.
  const auto hose = [](float t) { return Vec3(1.5f * t * t, kTubeTop + .2f + 1.3f * t, 1.9f * t * t); };
  body.Add(SweptTube([&](float t) { return Vec4(hose(t), .07f); }, kCream), Finishes::kPlastic);
  const Model rib = Model(Torus(kZero, .068f, .02f, kSteel)).WithDetail(0.3f);
  for (int i = 1; i < 14; ++i) {
    const float t = std::pow(static_cast<float>(i) / 14, .75f);
    body.Add(rib, hose(t), ToEuler(FromToRotation(kUp, hose(t + .01f) - hose(t))));
  }
  return body;
}

Model Bracelet(const std::vector<Color>& colors, float radius) {
  constexpr int kBeads = 12;
  Model bracelet(Torus(kUp * .05f, radius, .012f, kWhite), Finishes::kChina);
  for (int i = 0; i < kBeads; ++i) {
    bracelet.Add(Sphere(Heading(360.0f * static_cast<float>(i) / kBeads) * radius + kUp * .05f, radius * .21f,
                        colors[i % colors.size()]));
  }
  return bracelet.WithDetail(0.4f);
}

}  // namespace Hometide::BeadSortingGame
