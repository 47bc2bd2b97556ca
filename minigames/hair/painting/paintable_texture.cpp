#include "minigames/hair/painting/paintable_texture.h"

namespace Hometide::HairPaintingGame {
namespace {

constexpr float kSameColor = 0.15f;  // Distance in sRGB.

using PositionMap = std::vector<std::optional<Vec3>>;

float Area(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

PositionMap Rasterize(const MeshData& mesh, Vec2i size, const std::function<float(Vec3)>& prominence) {
  PositionMap map(static_cast<size_t>(size.x * size.y));
  for (size_t first = 0; first < mesh.indices.size(); first += 3) {
    glm::mat3 corners;
    Vec2 pixels[3];
    for (int i = 0; i < 3; ++i) {
      const Vertex& vertex = mesh.vertices[mesh.indices[first + i]];
      corners[i] = vertex.position;
      pixels[i] = Vec2(vertex.uv.x, 1 - vertex.uv.y) * Vec2(size) - 0.5f;
    }
    const auto [a, b, c] = pixels;
    const float area = Area(a, b, c);
    if (area == 0) continue;
    const Vec2i low = glm::max(Vec2i(glm::ceil(glm::min(a, glm::min(b, c)))), 0);
    const Vec2i high = glm::min(Vec2i(glm::floor(glm::max(a, glm::max(b, c)))), size - 1);
    for (int y = low.y; y <= high.y; ++y) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 pixel(x, y);
        const Vec3 weights = Vec3(Area(pixel, b, c), Area(a, pixel, c), Area(a, b, pixel)) / area;
        if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
        const Vec3 position = corners * weights;
        std::optional<Vec3>& kept = map[y * size.x + x];
        if (!kept || prominence(position) > prominence(*kept)) kept = position;
      }
    }
  }
  return map;
}

/// The pixel's own position, or else that of a neighbour.
std::optional<Vec3> PositionNear(const PositionMap& map, Vec2i size, Vec2i pixel) {
  for (const int dy : {0, -1, 1, -2, 2}) {
    for (const int dx : {0, -1, 1}) {
      const Vec2i near = glm::clamp(pixel + Vec2i(dx, dy), Vec2i(0), size - 1);
      if (const std::optional<Vec3>& position = map[near.y * size.x + near.x]) return position;
    }
  }
  return std::nullopt;
}

}  // namespace

PaintableTexture::PaintableTexture(const MeshData& mesh, Vec2i size, Color color,
                                   const std::function<float(Vec3)>& prominence)
    : _texture(Texture::Create(Image(size.x, size.y, color), {.mipmaps = false})) {
  const PositionMap map = Rasterize(mesh, size, prominence);
  for (size_t index = 0; index < map.size(); ++index) {
    const std::optional<Vec3> position = PositionNear(map, size, Vec2i(index % size.x, index / size.x));
    if (position) _texels.push_back({index, *position, map[index].has_value()});
  }
}

void PaintableTexture::Paint(const SpherePainter& painter, Vec3 worldPoint) {
  const Vec3 center = object().InverseTransformPoint(worldPoint);
  std::vector<Pixel>& pixels = _texture->Edit().pixels;
  for (const Texel& texel : _texels) {
    const float cover = (1 - Distance(texel.position, center) / painter.radius) * painter.hardness;
    if (cover > 0)
      pixels[texel.index] = Pixel::From(Lerp(pixels[texel.index].ToColor(), painter.color, cover));
  }
}

int PaintableTexture::CountPixels(const std::function<bool(Vec3)>& region, std::optional<Color> color) const {
  const std::vector<Pixel>& pixels = _texture->Pixels().pixels;
  return static_cast<int>(std::ranges::count_if(_texels, [&](const Texel& texel) {
    if (!texel.onMesh || !region(texel.position)) return false;
    return !color || glm::distance(pixels[texel.index].ToColor().ToVec4(), color->ToVec4()) < kSameColor;
  }));
}

}  // namespace Hometide::HairPaintingGame
