/*
 * Gives the pixels of a mesh's texture a place in space, then paints them by distance in that
 * space. The constructor rasterizes the mesh's UV layout into a map of positions and turns each
 * pixel on or close beside the mesh into a texel with its own shade and soak. Paint and Blend go
 * through the texels and write the texture, and a texel remembers what its paint covered. RegionOf
 * lists texels once, and CountPixels then checks their current colours against a target.
 */
#include "minigames/hair/painting/paintable_texture.h"

namespace Hometide::HairPaintingGame {
namespace {

constexpr float kSameColor = 0.15f;   // Distance in sRGB.
constexpr float kShadeRange = 0.24f;  // From the darkest strand to the lightest, as a share of the colour.
constexpr float kSoakRange = 0.2f;    // Of the paint's radius, either way.

/// From 0 to 1, the same for the same numbers.
float Hash(int a, int b) {
  uint32_t h = static_cast<uint32_t>(a) * 0x9E3779B1u ^ static_cast<uint32_t>(b) * 0x85EBCA77u;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  // The low 24 bits divided by 2^24 are exact in a float, and the result stays below 1.
  return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0x1000000);
}

Color Shaded(Color color, float shade) {
  return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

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
      // Rows run down while v runs up, hence the flip. Taking off a half puts pixel centres on
      // whole numbers: in a texture 4 wide, u = 0.625 gives x = 2.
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
        // Dividing by the signed area of the whole cancels the winding, so points inside have
        // three weights of 0 or more whichever way round the corners go.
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
  std::vector<Pixel>& pixels = _texture->Edit().pixels;
  for (size_t index = 0; index < map.size(); ++index) {
    const Vec2i pixel(static_cast<int>(index % size.x), static_cast<int>(index / size.x));
    const std::optional<Vec3> position = PositionNear(map, size, pixel);
    if (!position) continue;
    // Strands of one or two columns, in clumps of a few: the clump sets most of the shade.
    const float strand = Hash(pixel.x, 1);
    const float clump = Hash(pixel.x / 3, 2);
    // Three neighbouring columns share a clump. The shade runs from 1 - 0.24 * 0.6 = 0.856 up to 1
    // + 0.24 * 0.4 = 1.096.
    const float shade = 1 + kShadeRange * (0.35f * strand + 0.65f * clump - 0.6f);
    // Along a strand the paint's reach changes slowly, so that its edge runs down some strands further.
    const float soak = 2 * Lerp(Hash(pixel.x, 3), Hash(pixel.x, pixel.y / 24 + 4), 0.3f) - 1;
    pixels[index] = Pixel::From(Shaded(color, shade));
    _texels.push_back(
        {index, *position, map[index].has_value(), shade, soak, color, pixels[index].ToColor(), 1});
  }
}

void PaintableTexture::Paint(const SpherePainter& painter, Vec3 worldPoint) {
  const Vec3 center = object().InverseTransformPoint(worldPoint);
  std::vector<Pixel>& pixels = _texture->Edit().pixels;
  for (Texel& texel : _texels) {
    const float reach = painter.radius * (1 + kSoakRange * texel.soak);
    // With radius 0.1, hardness 3 and no soak or stretch, a point 0.05 away gets (1 - 0.5) * 3,
    // capped to 1, and one 0.08 away gets 0.6.
    const float cover =
        std::min((1 - Length((texel.position - center) / painter.stretch) / reach) * painter.hardness, 1.0f);
    if (cover <= 0) continue;
    if (texel.paint != painter.color) {
      texel.under = pixels[texel.index].ToColor();
      texel.paint = painter.color;
      texel.amount = 0;
    }
    if (cover <= texel.amount) continue;
    texel.amount = cover;
    // Blends from what lay under the paint, not from the pixel as it is now, so holding the tool
    // still does not build the soft edge up to solid.
    pixels[texel.index] = Pixel::From(Lerp(texel.under, Shaded(painter.color, texel.shade), cover));
  }
}

void PaintableTexture::Blend(const std::function<Color(Vec3)>& colorAt, float share) {
  std::vector<Pixel>& pixels = _texture->Edit().pixels;
  for (Texel& texel : _texels) {
    const Color wanted = Shaded(colorAt(texel.position), texel.shade);
    // The share is of the way still left: two calls with 0.5 leave about a quarter of the
    // difference.
    pixels[texel.index] = Pixel::From(Lerp(pixels[texel.index].ToColor(), wanted, share));
    texel.paint = wanted;
    texel.under = wanted;
    texel.amount = 1;
  }
}

PaintableTexture::Region PaintableTexture::RegionOf(const std::function<bool(Vec3)>& inside) const {
  Region region;
  for (size_t i = 0; i < _texels.size(); ++i) {
    // The region holds places in `_texels`, not pixel indices. Border texels are left out, so they
    // do not sway the counts.
    if (_texels[i].onMesh && inside(_texels[i].position)) region.push_back(i);
  }
  return region;
}

int PaintableTexture::CountPixels(const Region& region, std::optional<Color> color) const {
  if (!color) return static_cast<int>(region.size());
  const std::vector<Pixel>& pixels = _texture->Pixels().pixels;
  return static_cast<int>(std::ranges::count_if(region, [&](size_t i) {
    const Texel& texel = _texels[i];
    // The target takes the strand's shade too, so dark and light strands are judged alike.
    return glm::distance(pixels[texel.index].ToColor().ToVec4(), Shaded(*color, texel.shade).ToVec4()) <
           kSameColor;
  }));
}

}  // namespace Hometide::HairPaintingGame
