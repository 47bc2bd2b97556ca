#include "toy_surface.glsl"

void main() {
  vec4 color = BaseColor();
#ifdef ALPHA_CLIP
  if (color.a < 0.5) discard;
#endif
  fragColor = Shade(color);
}
