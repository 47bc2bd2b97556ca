// The start of a fragment shader that goes with toy.vert: choose an sRGB colour, then Shade it.
#include "toy_lighting.glsl"

in vec3 vLocalPosition;
in vec3 vPosition;
in vec3 vNormal;
in vec3 vShadow;
in vec2 vUv;
centroid in vec4 vColor;  // Centroid, or multisampling speckles.
centroid in float vOcclusion;
out vec4 fragColor;

#include "base_color.glsl"

vec4 Shade(vec4 color) {
  vec3 normal = normalize(vNormal);
#ifdef TWO_SIDED
  if (!gl_FrontFacing) normal = -normal;
#endif
  return ToyLighting(color, normal, normalize(ToEye(vPosition)), vOcclusion, Sunlit(vShadow));
}
