#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/draw_item.h"
#include "engine/render/light.h"
#include "engine/render/render_texture.h"

namespace Hometide {

/// The key light's shadows for one camera. The map covers what that camera sees, and is drawn in two
/// layers: what stands still is kept from frame to frame, and only what moves is drawn again.
class ShadowMap {
public:
  /// Brings the map up to date, binds it, and fills in the shadow members of `uniforms`.
  /// False if no shadow can be seen.
  bool Update(const Camera& camera, Quat lightRotation, const Light::Settings& settings,
              std::span<const DrawItem> items, FrameUniforms& uniforms);

private:
  static constexpr int kSize = 1024;

  struct Caster {
    size_t fingerprint = 0;
    int lastChanged = 0;
    int lastSeen = 0;
    bool still = true;
  };

  /// Moves the map only if it no longer suits, since all must then be drawn again.
  void Fit(const Bounds& needed, Quat lightRotation, float blur);
  void DrawCasters(std::span<const DrawItem* const> casters);
  bool IsStill(const DrawItem& item);

  Quat _rotation{1, 0, 0, 0};
  Bounds _area;     ///< Along the light's own axes.
  float _blur = 0;  ///< Radius, in units.

  std::unordered_map<uint64_t, Caster> _casters;
  int _frame = 0;
  std::optional<size_t> _stillFingerprint;
  RenderTexture _still{kSize, kSize, RenderTexture::Format::Shadow};
  RenderTexture _all{kSize, kSize, RenderTexture::Format::Shadow};
};

}  // namespace Hometide
