#pragma once

#include <vector>

#include "art/family/limb_mesh.h"
#include "art/family/outfits.h"
#include "art/family/skeleton.h"
#include "art/modelling/field.h"

namespace Hometide::Art {

/// Cuts an outfit to a person's measurements, in metres and at rest. Limbs are those of the right side. A
/// sleeve begins with a ball round the shoulder, so that it can turn any way without stretching the trunk.
class Tailor {
public:
  explicit Tailor(const Look& look);

  /// The shirt, or the bodice of a dress, without sleeves.
  Shape Top() const;
  /// Collar, buttons, belt and so on.
  std::vector<Shape> Trimmings() const;
  Shape Sleeve() const;
  /// Empty for those who wear trousers or shorts.
  Shape Skirt() const;
  /// One half of the trousers or shorts, up to the waist. Empty for those who wear a skirt.
  Shape TrouserLeg() const;
  Shape Shoe() const;

  // What the clothes leave bare.
  std::vector<Ring> Neck() const;
  std::vector<Ring> Arm() const;
  std::vector<Ring> Leg() const;

private:
  /// The bare form of the top, `ease` thicker all round.
  Shape Trunk(float ease) const;
  /// The point on the front of the top.
  Vec3 OnChest(float x, float y) const;
  Shape CollarShape() const;
  Shape Belt() const;
  Shape Bib() const;
  Shape Tie() const;
  Shape Badge(const Outline& outline, float y) const;

  float ArmRadius(float y) const;
  float LegRadius(float y) const;
  float SleeveEnd() const;
  float LegwearEnd() const;
  float CollarY() const;
  float BeltRadius() const;

  Who _who;
  const Physique& _body;
  const Outfit& _outfit;
  Field _trunk;
};

}  // namespace Hometide::Art
