#pragma once

#include "art/family/look.h"
#include "art/modelling/shape.h"

namespace Hometide::Art {

// Heads, faces and hair are modelled in head units: the origin is the centre of the head, the skull's
// radius is about 1 and the face looks along +z.

struct Skull {
  Vec3 center;
  Vec3 radii;
};

/// The ellipsoid under the hair.
Skull SkullOf(Who who);
/// Grown-ups' heads are this much narrower than the child's.
float HeadWidth(Who who);
/// Skull, cheeks and jaw alone: what the face is painted on.
Shape FaceSurface(Who who);
/// The whole bald head, with nose and ears.
Shape HeadShape(Who who);

}  // namespace Hometide::Art
