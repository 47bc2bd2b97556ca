in vec2 vUv;
centroid in vec4 vColor;
out vec4 fragColor;

#include "base_color.glsl"

void main() {
  fragColor = BaseColor();
#ifdef ALPHA_CLIP
  if (fragColor.a < 0.5) discard;
#endif
}
