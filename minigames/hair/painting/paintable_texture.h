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
};

/// The texture of a mesh on the same object, which knows where on the mesh each of its pixels lies, and so
/// can be painted in space.
class PaintableTexture : public Component {
public:
  /// Where several parts of the mesh share a pixel, it stands for the point of greatest `prominence`.
  PaintableTexture(const MeshData& mesh, Vec2i size, Color color,
                   const std::function<float(Vec3)>& prominence);

  const TextureRef& GetTexture() const { return _texture; }

  void Paint(const SpherePainter& painter, Vec3 worldPoint);
  /// How many pixels lie in a region of the mesh's space, given by whether a point is in it; with a colour,
  /// only those that are all but that colour.
  int CountPixels(const std::function<bool(Vec3)>& region, std::optional<Color> color = {}) const;

private:
  struct Texel {
    size_t index;
    Vec3 position;
    bool onMesh;  ///< Otherwise it only borders the mesh, and is painted so that no fringe shows.
  };

  TextureRef _texture;
  std::vector<Texel> _texels;
};

}  // namespace Hometide::HairPaintingGame
