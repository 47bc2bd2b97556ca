/*
 * Models the clothes and bare skin of one look in metres, for a person standing at rest. Clothes
 * are solid shapes that are blended, cut and painted; neck, arms and legs are lists of rings from
 * top to bottom. Both take their sizes from the same few radius and hem methods, which is what
 * keeps cloth outside skin and lets a limb start inside its sleeve or trouser leg. Collar, bib and
 * badge are cut from a slightly swollen trunk, so they follow the chest, while buttons and tie are
 * placed by tracing the plain one. Sleeve, trouser leg and shoe are made for one side.
 */
#include "art/family/tailor.h"

#include "art/palette.h"

namespace Hometide::Art {
namespace {

constexpr float kCloth = 0.008f;  // m that clothes stand off the skin

/// Everything between two heights.
Shape Slab(float fromY, float toY, Color color = kWhite) {
  // The heights may come in either order. Half a metre to each side is enough to take in the whole
  // body, for cutting as well as painting.
  return Box({0, (fromY + toY) / 2, 0}, {1, std::abs(toY - fromY), 1}, color, 0.001f);
}

/// An upright tube with round ends.
Shape Limb(float x, float fromY, float toY, const std::function<float(float y)>& radius, Color color) {
  // A point of the path, with the tube's radius there as the fourth number.
  const auto knot = [&](float t) {
    const float y = Lerp(fromY, toY, t);
    return Vec4(x, y, 0, radius(y));
  };
  return SweptTube(knot, color, 12);
}

/// Skin from inside a garment that ends at `hem` down to `end`, with its rings close together at the joint.
std::vector<Ring> BareLimb(float hem, float joint, float end, const std::function<float(float y)>& radius) {
  const float thickness = radius(joint);
  std::vector<Ring> rings;
  const auto addRing = [&](float y) {
    // The last value climbs from 0.3 at the hem to 1 one joint's thickness below it.
    rings.push_back({y, radius(y), kSkin, Lerp(0.3f, 1, (hem - y) / thickness)});
  };
  // Starts a little above the hem, so that no gap shows under the cloth. Near the joint the rings
  // are closer, for a smooth bend: about 19 mm apart at the girl's knee instead of 46 mm.
  for (float y = hem + thickness * 0.6f; y > end;
       y -= thickness * (std::abs(y - joint) < thickness * 2 ? 0.42f : 1))
    addRing(y);
  // The loop stops short of the end, so this ring lands exactly on it, and is the sole one if the
  // limb starts below it.
  addRing(end);
  return rings;
}

// A little wider than the limb and reaching just below `y`, which hides the cut edge.
Shape Cuff(float x, float y, float radius, float thickness, Color color) {
  return Cylinder({x, y + thickness * 0.6f, 0}, radius + thickness * 0.45f, thickness * 2, color,
                  thickness * 0.8f);
}

}  // namespace

// `Trunk` reads the person, the body and the outfit, so these members have to be declared before
// `_trunk`.
Tailor::Tailor(const Look& look)
    : _who(look.who), _body(PhysiqueOf(look.who)), _outfit(OutfitOf(look)), _trunk(Trunk(0)) {}

// The height at which the trunk has narrowed to the neck, 0.771 m for the girl. Collar, tie and
// buttons are placed from here.
float Tailor::CollarY() const { return _body.shoulderY + _body.armRadius * 1.7f; }

// Has to exceed the waist of the trunk, skirt and trousers, which add up to 7 mm, or the belt
// would vanish in them.
float Tailor::BeltRadius() const { return _body.waistWidth + (_who == Who::Mother ? 0.021f : 0.015f); }

// Most of the taper is in the lower arm. At the girl's elbow the radius is still 37 mm of the 39
// at the shoulder, and it falls to 27 at the wrist.
float Tailor::ArmRadius(float y) const {
  const float along = (_body.shoulderY - y) / _body.ArmReach();
  return Lerp(_body.armRadius, _body.wristRadius, 0.3f * along + 0.7f * SmoothStep(0.55f, 1, along));
}

// Thins down to mid-leg, keeps its width around the knee and thins again toward the ankle.
float Tailor::LegRadius(float y) const {
  const float along = InverseLerp(_body.hipY, _body.ankleY, y);
  const float taper = 0.55f * SmoothStep(0, 0.5f, along) + 0.45f * SmoothStep(0.62f, 1, along);
  return Lerp(_body.thighRadius, _body.ankleRadius, taper);
}

// A long sleeve stops just short of the wrist, any other about halfway down the upper arm.
float Tailor::SleeveEnd() const {
  const bool isLong = _outfit.sleeves == Sleeves::Long;
  return _body.shoulderY - (isLong ? _body.ArmReach() * 0.93f : _body.upperArm * 0.52f);
}

// Skirts and shorts share one length: 0.32 m above the ground for the girl, and nearer the knee
// for the adults.
float Tailor::LegwearEnd() const {
  if (_outfit.legwear == Legwear::Trousers) return _body.ankleY * 1.15f;
  return Lerp(_body.hipY, _body.kneeY, _who == Who::Girl ? 0.58f : 0.85f);
}

// `ease` swells the trunk for things worn over it. The radius at the neck does not grow with it,
// so the opening stays the same.
Shape Tailor::Trunk(float ease) const {
  const Physique& b = _body;
  const Color color = _outfit.top;
  // The lower end is narrow and below the waist, where skirt or trousers cover it.
  const float hem = b.waistY - b.armRadius * 0.7f;
  Shape trunk = Lathe({{b.waistWidth * 0.7f + ease, hem},
                       {b.waistWidth + ease, b.waistY},
                       {b.chestWidth + ease, b.chestY},
                       {b.chestWidth * 0.92f + ease, b.shoulderY + b.armRadius * 0.5f + ease},
                       {b.neckRadius, CollarY() + ease}},
                      color, b.armRadius)
                    .Scaled({1, 1, b.depth});
  // Added after the flattening, so the shoulders stay round. They are a fifth of the cloth's
  // thickness slimmer than the top of a sleeve, which therefore lies outside them.
  const Shape shoulder = Cone({0, b.shoulderY + b.armRadius * 0.5f, 0}, {b.shoulderX, b.shoulderY, 0},
                              b.armRadius * 1.25f + ease, b.armRadius + kCloth * 0.8f + ease, color);
  trunk.Add(shoulder.MirroredX(), b.armRadius * 0.5f);
  if (_who == Who::Mother) {
    trunk.Add(Capsule({-0.045f, b.chestY, 0.06f}, {0.045f, b.chestY, 0.06f}, 0.064f + ease, color), 0.04f);
  }
  return trunk;
}

// Looks from in front straight back at the plain trunk. A line that misses it gives a point in the
// middle plane. What lies on a bib has to be moved forward by the caller.
Vec3 Tailor::OnChest(float x, float y) const {
  return _trunk.Trace({x, y, 1}, kBack).value_or(Vec3(x, y, 0));
}

Shape Tailor::Top() const {
  Shape top = Trunk(0);

  if (_outfit.motif == Motif::Stripes) {
    // Stripes cover 0.8 of a band and repeat every second one. The third ends at 5.5 bands,
    // exactly an arm's radius below the shoulder.
    const float band = (_body.shoulderY - _body.armRadius - _body.waistY) / 5.5f;
    for (const float stripe : {1.0f, 3.0f, 5.0f}) {
      top.Paint(
          Slab(_body.waistY + band * (stripe - 0.3f), _body.waistY + band * (stripe + 0.5f), _outfit.trim));
    }
  }
  return top;
}

Shape Tailor::CollarShape() const {
  const float neck = _body.neckRadius;
  const float y = CollarY();
  const Color color = _outfit.trim;
  const Shape band =
      Torus({0, y - neck * 0.12f, neck * 0.08f}, neck * 1.12f, neck * 0.26f, color).Turned({14, 0, 0});
  if (_outfit.collar == Collar::Crew) return band;
  if (_outfit.collar == Collar::Pointed) {
    // Measured in neck radii from the collar's height. It starts just off the middle, which leaves
    // a slit between the two wings.
    const Outline wing{{0.04f, -0.42f}, {0.85f, -1.25f}, {1.6f, -0.3f}, {1.3f, 0.6f}, {0.8f, 0.6f}};
    const Shape cutter =
        Extrude(kZero, Rounded(wing, 0.1f), 4, color, 0.01f).Scaled(neck).Moved({0, y, neck * 2});
    // The swollen trunk has the colour of the top, so the cut piece is painted whole before the
    // band joins it.
    return Trunk(0.014f).Intersect(cutter.MirroredX(), 0.006f).Paint(Slab(0, 2, color)).Add(band, 0.01f);
  }
  // Each half runs from the nape round the neck and down onto the chest.
  const Vec3 tip = OnChest(neck * 0.68f, y - neck * 0.8f) + kBack * neck * 0.08f;
  // One half only; `Trimmings` adds the flipped one. It starts at the middle of the nape, so that
  // the two meet there.
  return TaperedTube({{0, y + neck * 0.05f, -neck * 1.2f, neck * 0.32f},
                      {neck * 0.95f, y, -neck * 0.8f, neck * 0.33f},
                      {neck * 1.25f, y - neck * 0.02f, 0, neck * 0.36f},
                      {neck * 1.25f, y - neck * 0.28f, neck * 0.75f, neck * 0.46f},
                      {tip, neck * 0.58f}},
                     color);
}

Shape Tailor::Belt() const {
  const Color color = _outfit.legwear == Legwear::Skirt ? _outfit.accent : kBrown;
  // Flattened like the trunk, so it lies evenly around the waist.
  return Cylinder({0, _body.waistY, 0}, BeltRadius(), _body.armRadius * 0.8f, color, 0.01f)
      .Scaled({1, 1, _body.depth});
}

Shape Tailor::Bib() const {
  const float half = _body.chestWidth * 0.56f;
  const float strap = _body.chestWidth * 0.2f;
  const float top = Lerp(_body.chestY, _body.shoulderY, 0.3f);
  const Color color = _outfit.bottom;
  // The box goes right through the body, so the bib has a back as well as a front. It reaches
  // below the trunk, whose hem ends the cloth.
  Shape cloth = Box({0, top - 0.2f, 0}, {half * 2, 0.4f, 1}, color, 0.015f);
  // The straps start 3 cm below the edge of the bib, to join it, and run on above the shoulders,
  // where the trunk ends them.
  cloth.Add(Box({half - strap * 0.35f, top + 0.1f, 0}, {strap, 0.26f, 1}, color, 0.004f).MirroredX(), 0.008f);
  return Trunk(kCloth).Intersect(cloth, 0.005f);
}

Shape Tailor::Tie() const {
  const float neck = _body.neckRadius;
  const Vec3 knot = OnChest(0, CollarY() - neck * 0.6f);
  const auto blade = [&](float t) {
    const float width = neck * (0.2f + 0.28f * t) * (1 - 0.8f * SmoothStep(0.85f, 1, t));
    // Sets the centre back by the width less 12 mm, so the front stands 12 mm off the chest
    // however wide the blade is. After t = 0.85 it narrows to a tip.
    return Vec4(OnChest(0, Lerp(knot.y, _body.waistY + 0.07f, t)) + kBack * (width - 0.012f), width);
  };
  return SweptTube(blade, _outfit.accent).Add(Sphere(knot, neck * 0.34f, _outfit.accent), 0.003f);
}

Shape Tailor::Badge(const Outline& outline, float y) const {
  // Over a bib, itself 8 mm off the trunk, the badge needs 13.6 mm to show; otherwise 6.4 mm will
  // do.
  return Trunk(kCloth * (_outfit.bib ? 1.7f : 0.8f))
      .Intersect(Extrude({0, y, 0.2f}, outline, 0.3f, kWhite, 0.001f), 0.004f)
      .Paint(Slab(0, 2, _outfit.accent));
}

// The pieces stay separate shapes and are not blended with one another, so each keeps its own edge
// and colour.
std::vector<Shape> Tailor::Trimmings() const {
  const float size = _body.chestWidth;
  const Shape collar = CollarShape();
  std::vector<Shape> trimmings{collar};
  const auto addButton = [&](Vec3 center) {
    trimmings.push_back(Ellipsoid(center, Vec3(1, 1, 0.7f) * (0.006f + size * 0.05f), _outfit.accent));
  };
  if (_outfit.collar == Collar::Round) trimmings.push_back(collar.FlippedX());
  if (_outfit.buttons) {
    const int count = _who == Who::Girl ? 2 : 3;
    for (int i = 0; i < count; ++i) {
      // Dividing by slightly more than the count keeps the last button off the waist: two buttons
      // are at 0 and 0.45 of the way down.
      addButton(OnChest(0, Lerp(CollarY() - _body.neckRadius * 1.9f, _body.waistY, i / (count + 0.2f))));
    }
  }
  if (_outfit.belt) {
    // The front of the belt, with the same flattening as in `Belt`.
    const Vec3 buckle(0, _body.waistY, BeltRadius() * _body.depth);
    trimmings.push_back(Belt());
    trimmings.push_back(Box(buckle, Vec3(1.15f, 0.95f, 0.35f) * _body.armRadius, kGold, 0.007f));
  }
  if (_outfit.bib) {
    trimmings.push_back(Bib().Paint(Slab(0, 2, _outfit.bottom)));
    for (const float side : {-1.0f, 1.0f}) {
      // `OnChest` finds the trunk under the bib, so the button is brought forward by the bib's
      // thickness.
      addButton(OnChest(side * size * 0.45f, Lerp(_body.chestY, _body.shoulderY, 0.15f)) + kForward * kCloth);
    }
  }
  if (_outfit.tie) trimmings.push_back(Tie());
  const float badgeY = Lerp(_body.waistY, _body.chestY, 0.9f);
  if (_outfit.motif == Motif::Star) trimmings.push_back(Badge(StarOutline(size * 0.46f), badgeY));
  if (_outfit.motif == Motif::Heart) trimmings.push_back(Badge(HeartOutline(size * 0.75f), badgeY));
  return trimmings;
}

Shape Tailor::Sleeve() const {
  const float x = _body.shoulderX;
  const float end = SleeveEnd();
  const bool puffed = _outfit.sleeves == Sleeves::Puffed;
  // Stays a cloth's thickness outside the arm. A puff starts partly swollen at the shoulder, is
  // fullest midway and is gone just above the cuff.
  const auto radius = [&](float y) {
    const float puff =
        puffed ? std::sin(Lerp(0.15f, 1, InverseLerp(_body.shoulderY, end + _body.armRadius * 0.3f, y)) * kPi)
               : 0;
    return ArmRadius(y) + kCloth + puff * _body.armRadius * 0.3f;
  };
  // The tube's round end reaches past the hem, so it is cut flat there before the cuff goes on.
  return Limb(x, _body.shoulderY, end, radius, _outfit.top)
      .Intersect(Slab(end, 2), 0.004f)
      .Add(Cuff(x, end, ArmRadius(end) + kCloth * (puffed ? 1.5f : 1), _body.armRadius * 0.2f, _outfit.trim),
           0.003f);
}

Shape Tailor::Skirt() const {
  if (_outfit.legwear != Legwear::Skirt) return {};
  constexpr int kPleats = 10;
  const Physique& b = _body;
  const float hem = LegwearEnd();
  const float flare = b.hipWidth * 1.5f;
  const Color color = _outfit.bottom;
  Shape skirt = Lathe({{flare * 0.92f, hem},
                       {b.hipWidth * 1.16f, b.hipY + 0.03f},
                       {b.waistWidth + 0.006f, b.waistY + 0.012f}},
                      color, 0.02f);
  for (int pleat = 0; pleat < kPleats; ++pleat) {
    // Half a step of offset puts the first pleats 18 degrees to either side of the front, so a
    // fold and not a pleat faces forward.
    const Vec3 outward = AngleAxis((pleat + 0.5f) * 360 / kPleats, kUp) * kForward;
    const float thickness = flare * 0.27f;
    skirt.Add(Cone(outward * b.hipWidth * 0.8f + kUp * (b.hipY + 0.04f),
                   outward * (flare - thickness * 0.8f) + kUp * hem, b.hipWidth * 0.2f, thickness, color),
              0.012f);
  }
  // Takes off what the pleats leave below the hem. Flattening comes last, so it covers them too.
  skirt = skirt.Intersect(Slab(hem, 2), 0.015f).Scaled({1, 1, b.depth});
  const Shape lining =
      Ellipsoid(kUp * hem, Vec3(flare * 0.8f, 0.012f, flare * 0.8f * b.depth), Darker(color, 0.3f));
  // The lining is painted after the trim, so the underside is dark right across.
  return skirt.Paint(Slab(0, hem + b.armRadius * 0.5f, _outfit.trim)).Paint(lining);
}

Shape Tailor::TrouserLeg() const {
  if (_outfit.legwear == Legwear::Skirt) return {};
  const Physique& b = _body;
  const Color color = _outfit.bottom;
  const float end = LegwearEnd();
  // Drawn a quarter of the way toward the thigh's radius, so the leg hangs loose at the ankle.
  const auto radius = [&](float y) { return Lerp(LegRadius(y), b.thighRadius, 0.25f) + kCloth * 0.7f; };
  const Shape seat = Lathe({{b.hipWidth * 0.45f, b.hipY - b.thighRadius * 0.7f},
                            {b.hipWidth * 0.9f, b.hipY + b.thighRadius * 0.3f},
                            {b.waistWidth + 0.007f, b.waistY + 0.012f}},
                           color, 0.012f)
                         .Scaled({1, 1, b.depth});
  // The box keeps this side and 5 mm beyond the middle, so that this leg and its mirror image
  // overlap without a seam. The cuff is added after the cut, which would otherwise trim it.
  return Limb(b.hipX, b.hipY - b.thighRadius * 0.2f, end, radius, color)
      .Add(seat, b.thighRadius * 0.6f)
      .Intersect(Box({0.495f, end + 1, 0}, {1, 2, 1}, color, 0.001f), 0.004f)
      .Add(Cuff(b.hipX, end, radius(end), b.armRadius * 0.25f, Lighter(color, 0.35f)), 0.003f);
}

Shape Tailor::Shoe() const {
  const float length = _body.foot;
  const float ankle = _body.ankleRadius;
  const float width = ankle * 1.32f;
  const Color color = _outfit.shoes;
  // Made around the origin and moved under the hip at the end; all the positions before that are
  // relative to the ankle.
  Shape shoe = Ellipsoid({0, ankle * 0.6f, length * 0.4f}, {width, ankle * 1.05f, length * 0.36f}, color);
  shoe.Add(Ellipsoid({0, _body.ankleY * 0.5f, length * 0.03f},
                     {ankle * 1.2f, _body.ankleY * 0.85f, ankle * 1.45f}, color),
           ankle * 0.7f)
      .Intersect(Slab(0, 1), 0.008f);
  if (_outfit.legwear == Legwear::Skirt) {
    // Cut low, with a strap over the instep.
    const Color foot = _who == Who::Girl ? kWhite : kSkin;
    // The opening is painted, not cut. The strap comes second, since it has to cover the foot's
    // colour.
    shoe.Paint(Ellipsoid({0, _body.ankleY * 1.25f, length * 0.12f},
                         {width * 1.1f, _body.ankleY * 0.72f, length * 0.46f}, foot))
        .Paint(Box({0, 0.1f, length * 0.29f}, {1, 0.2f, length * 0.08f}, color, 0.001f));
  } else {
    for (const float along : {0.3f, 0.42f}) {
      // Finds the top of the shoe from above and sinks the lace 2 mm into it, so that it does not
      // float.
      const Vec3 lace = Field(shoe).Trace({0, 1, length * along}, kDown).value_or(kZero) + kDown * 0.002f;
      shoe.Add(Capsule(lace + kLeft * ankle * 0.35f, lace + kRight * ankle * 0.35f, ankle * 0.16f, kWhite),
               0.002f);
    }
  }
  return shoe.Paint(Slab(-1, ankle * 0.36f, kCream)).Moved({_body.hipX, 0, 0});
}

// Starts inside the head and ends below the collar, so neither end shows when the head turns.
std::vector<Ring> Tailor::Neck() const {
  const float radius = _body.neckRadius;
  const float chin = _body.headY - _body.headSize;
  return {{_body.neckY + radius * 1.5f, radius, kSkin, 0},
          {chin, radius, kSkin, 0.15f},
          {_body.shoulderY, radius * 1.08f, kSkin, 1}};
}

std::vector<Ring> Tailor::Arm() const {
  const float wrist = _body.shoulderY - _body.ArmReach();
  std::vector<Ring> rings =
      BareLimb(SleeveEnd(), _body.shoulderY - _body.upperArm, wrist, [&](float y) { return ArmRadius(y); });
  // A round end, so that no gap opens however the hand turns.
  for (const float angle : {0.5f, 1.0f, kPi / 2}) {
    // The ring at the wrist already begins the curve; these continue it to a radius of 0, which
    // closes the end.
    rings.push_back(
        {wrist - _body.wristRadius * std::sin(angle), _body.wristRadius * std::cos(angle), kSkin});
  }
  return rings;
}

std::vector<Ring> Tailor::Leg() const {
  const auto radius = [&](float y) { return LegRadius(y); };
  // Below the ankle, inside the shoe.
  const float foot = _body.ankleY * 0.8f;
  if (_who == Who::Mother) return BareLimb(LegwearEnd(), _body.kneeY, foot, radius);

  // Under trousers the sock starts at their hem, as there is no skin to show above it.
  const float sock = std::min(Lerp(_body.ankleY, _body.kneeY, 0.42f), LegwearEnd());
  const float width = radius(sock);
  std::vector<Ring> rings = BareLimb(LegwearEnd(), _body.kneeY, sock, radius);
  // The first ring repeats the last skin ring in white, for a sharp edge in colour. Heights must
  // keep falling: with trousers the girl's sock starts at 0.069 m, and its fourth ring, at 0.049
  // m, is just above the foot's at 0.048 m.
  rings.insert(rings.end(), {{sock, width, kWhite},
                             {sock - 0.004f, width + 0.005f, kWhite},
                             {sock - 0.016f, width + 0.005f, kWhite},
                             {sock - 0.02f, width, kWhite, 0.7f},
                             {foot, radius(foot), kWhite}});
  return rings;
}

}  // namespace Hometide::Art
