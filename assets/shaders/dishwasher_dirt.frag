// Food stains that wash away in patches as the threshold rises from 0 to 2.
#include "toy_surface.glsl"

uniform float _AlphaClipTreshold;

void main() {
  vec3 wave = sin(vLocalPosition * 90.0 + sin(vLocalPosition.zxy * 60.0) * 2.0);
  if (1.3 + 0.22 * (wave.x + wave.y + wave.z) < _AlphaClipTreshold) discard;
  fragColor = Shade(BaseColor());
}
