#pragma once

#include "art/art.h"
#include "engine/render/mesh.h"
#include "minigames/hair/braiding/levels.h"

namespace Hometide::Braiding {

/// In head units: hair combed to the back of the head, and a curl on either side of the face.
MeshRef CombedHair();
Art::Model Curls(Color color);
/// Glossy hair that shades from `top` at its root into `color`.
MaterialRef StrandMaterial(Color top, Color color);
/// The same for hair on the head, in one colour.
MaterialRef ScalpMaterial(Color color);
/// A strand's thickness, for its renderer: several locks that lie together.
float StrandProfile(Vec2 uv);

/// These two lie round the z axis, along which the strand runs out.
Art::Model StrandTip(Color color);
Art::Model HairTie(Color color);

/// About 0.7 across, facing -z.
Art::Model Bowtie(BowtieShape shape, Color color);

/// The frames of two round mirrors that face -z, about the middle of their glass.
Art::Model WallMirrorFrame(float radius, Color color);
Art::Model HandMirrorFrame(float radius, float handleLength, Color color);
/// A disc that faces -z, with uvs.
MeshRef MirrorGlass(float radius);

/// These two are in metres. She sinks into the pouf down to `height`.
Art::Model Pouf(float height, Color color);
Art::Model DressingCorner(int variant);

/// A snapshot of the finished hairstyle.
Art::Artwork ReferencePicture(const Level& level);

}  // namespace Hometide::Braiding
