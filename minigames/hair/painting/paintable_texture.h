#pragma once

#include <functional>
#include <optional>

#include "engine/render/mesh_data.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace Hometide::HairPaintingGame {

/// A ball of paint.
struct SpherePainter {
  Color color;
  float radius = 0.1f;
  float hardness = 3;  ///< The paint is solid but for the outer 1 / `hardness` of the radius.
  Vec3 stretch{1};     ///< The ball is drawn out along the axes of the mesh's space by these.
};

/// The texture of a mesh on the same object, which knows where on the mesh each of its pixels lies, and so
/// can be painted in space. Its columns run along the hair: each is a strand, a little lighter or darker
/// than its neighbours, and paint soaks into each to its own depth, so that the edge of the paint frays
/// along the strands and the painted hair keeps its grain.
class PaintableTexture : public Component {
public:
  /// Where several parts of the mesh share a pixel, it stands for the point of greatest `prominence`.
  PaintableTexture(const MeshData& mesh, Vec2i size, Color color,
                   const std::function<float(Vec3)>& prominence);

  const TextureRef& GetTexture() const { return _texture; }

  void Paint(const SpherePainter& painter, Vec3 worldPoint);
  /// Moves every pixel a share of the way to the colour that a point of the mesh's space should have, each
  /// strand in its own shade: the finish, once the player has done the work.
  void Blend(const std::function<Color(Vec3)>& colorAt, float share);
  /// The pixels of the mesh that lie in a region of its space, given by whether a point is in it: found once,
  /// so that counting them again costs little.
  using Region = std::vector<size_t>;
  Region RegionOf(const std::function<bool(Vec3)>& inside) const;
  /// How many pixels of a region there are; with a colour, only those that are all but that colour.
  int CountPixels(const Region& region, std::optional<Color> color = {}) const;

private:
  struct Texel {
    size_t index;
    Vec3 position;
    bool onMesh;  ///< Otherwise it only borders the mesh, and is painted so that no fringe shows.
    float shade;  ///< Of the strand: what every colour on it is multiplied by.
    float soak;   ///< From -1 to 1: how much further than the paint's radius the paint runs along it.
    /// The paint on it: its colour, what was under it, and how much of it has soaked in. Paint that goes
    /// over it again soaks in no deeper than the nearest pass, so a soft edge stays soft.
    Color paint;
    Color under;
    float amount = 0;
  };

  TextureRef _texture;
  std::vector<Texel> _texels;
};

}  // namespace Hometide::HairPaintingGame
