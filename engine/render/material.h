#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader_properties.h"

namespace Hometide {

class Material;
using MaterialRef = std::shared_ptr<Material>;

/// How a surface answers the light in the toy shader.
struct Finish {
  float specular = 0.1f;  ///< Strength of the highlight.
  float shininess = 24;   ///< Its tightness, as an exponent.
  float rim = 0.2f;       ///< Glow along the outline.
  float subsurface = 0;   ///< 0..1: warm, fleshy shading.
  float unlit = 0;        ///< 0..1: share of the colour that ignores the light.
  float metal = 0;        ///< 0..1: mirrors a soft studio in its own colour.
  float glass = 0;        ///< 0..1: grows opaque at the outline and the highlight; give the tint some alpha.
  float shadowLift = 0;   ///< 0..1: lightens the shadows that fall on it; 0.6 suits a wall.
};

namespace Finishes {
inline constexpr Finish kSkin{.specular = 0.07f, .shininess = 18, .rim = 0.38f, .subsurface = 1};
inline constexpr Finish kHair{.specular = 0.3f, .shininess = 36, .rim = 0.6f, .subsurface = 0.4f};
inline constexpr Finish kCloth{.specular = 0.03f, .shininess = 8, .rim = 0.45f};
inline constexpr Finish kChina{.specular = 0.55f, .shininess = 90, .rim = 0.25f};
inline constexpr Finish kPlastic{.specular = 0.3f, .shininess = 48, .rim = 0.3f};
inline constexpr Finish kMatte{.specular = 0.03f, .shininess = 10, .rim = 0.05f};
inline constexpr Finish kMetal{.specular = 0.7f, .shininess = 60, .rim = 0.3f, .metal = 1};
inline constexpr Finish kGlass{.specular = 0.9f, .shininess = 110, .rim = 0.6f, .glass = 1};
}  // namespace Finishes

enum class BlendMode { Opaque, Alpha, Premultiplied, Additive, Multiply };
enum class CullMode { Back, Front, Off };

/// Lower queues are drawn first. From `kTransparent` on, far things are drawn before near ones.
namespace RenderQueue {
inline constexpr int kOpaque = 2000;
inline constexpr int kBackdrop = 2200;
inline constexpr int kDecal = 2600;  ///< The skybox is drawn just before; decals keep the order of creation.
inline constexpr int kTransparent = 3000;
inline constexpr int kOverlay = 4000;
}  // namespace RenderQueue

/// A shader with its property values and drawing state. It is a value: copy it to make a variation.
///
/// The shader NAME is `assets/shaders/NAME.frag` with `NAME.vert`, or with `toy.vert` if it has none;
/// `toy.frag` shows how little a lit shader needs. The toy shader draws vertex colour x "_BaseColor" x
/// "_BaseMap", adds "_EmissionColor", with the keyword ALPHA_CLIP drops what is below half alpha, and
/// with TWO_SIDED lights the backs of triangles as fronts.
class Material : public ShaderProperties {
public:
  static constexpr std::string_view kColor = "_BaseColor";
  static constexpr std::string_view kTexture = "_BaseMap";
  static constexpr std::string_view kEmission = "_EmissionColor";

  static MaterialRef Create(std::string shader);
  /// Lit and shadowed. Transparent if it is glass or the tint has alpha.
  static MaterialRef Toy(const Finish& finish = {}, Color tint = kWhite, TextureRef texture = nullptr);
  /// The toy look at a fraction of the cost, without highlight or rim: for walls, floors and table tops.
  static MaterialRef Backdrop(Color tint = kWhite, TextureRef texture = nullptr, float shadowLift = 0);
  /// Blended onto the surface that it lies on, from both sides: face patches, labels, blob shadows.
  static MaterialRef Decal(float unlit = 0, TextureRef texture = nullptr);
  /// Flat colour. Unless opaque it is seen from both sides.
  static MaterialRef Unlit(Color tint = kWhite, TextureRef texture = nullptr,
                           BlendMode blend = BlendMode::Alpha);

  explicit Material(std::string shader = "toy");

  MaterialRef Clone() const { return std::make_shared<Material>(*this); }

  using ShaderProperties::GetColor;
  using ShaderProperties::GetTexture;
  using ShaderProperties::SetColor;
  using ShaderProperties::SetTexture;

  /// The tint. Its alpha shows only once the material blends.
  void SetColor(Color tint) { SetColor(kColor, tint); }

  Color GetColor() const { return GetColor(kColor); }

  void SetTexture(TextureRef texture) { SetTexture(kTexture, std::move(texture)); }

  TextureRef GetTexture() const { return GetTexture(kTexture); }

  /// The mesh's uvs are scaled, then offset.
  void SetTextureScale(Vec2 scale);
  void SetTextureOffset(Vec2 offset);
  Vec2 TextureScale() const;
  Vec2 TextureOffset() const;

  void SetFinish(const Finish& finish);
  /// Sets the blend mode together with the queue and depth writing that go with it.
  void SetBlend(BlendMode mode);

  std::string shader;
  BlendMode blend = BlendMode::Opaque;
  CullMode cull = CullMode::Back;
  bool depthTest = true;
  bool depthWrite = true;
  bool depthOffset = false;    ///< Wins against a surface in the same place.
  bool movesVertices = false;  ///< Its own vertex shader draws its shadow too, anew in every frame.
  int queue = RenderQueue::kOpaque;
};

}  // namespace Hometide
