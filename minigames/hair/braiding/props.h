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

/// The frame of a round hand mirror that faces -z, about the middle of its glass.
Art::Model HandMirrorFrame(float radius, float handleLength, Color color);
/// A disc that faces -z, with uvs.
MeshRef MirrorGlass(float radius);

/// These are in metres. She sinks into the pouf down to `height`.
Art::Model Pouf(float height, Color color);
inline constexpr Vec3 kWallFeature{-0.3f, 1.02f, 0};
inline constexpr float kBuntingHeight = 2.02f;
/// A counter against the wall at z `Art::kWallZ`, with a window, a clock or a shelf above it at
/// `kWallFeature` and other things on it in each variant. The bunting hangs at `buntingHeight`: a tall
/// screen sees more of the wall above, and lowers it into view.
Art::Model DressingCorner(int variant, float buntingHeight = kBuntingHeight);

/// A snapshot of the finished hairstyle.
Art::Artwork ReferencePicture(const Level& level);

}  // namespace Hometide::Braiding
