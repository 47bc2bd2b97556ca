// The start of a fragment shader whose vertex shader includes backdrop.vert; see toy_surface.glsl.
#include "shadow.glsl"
#include "toy_light_terms.glsl"

in vec3 vLocalPosition;
in vec3 vPosition;
in vec3 vShadow;
in vec2 vUv;
centroid in vec4 vColor;
centroid in vec3 vShadedLight;
centroid in vec3 vSunlight;
out vec4 fragColor;

#include "base_color.glsl"

vec4 Shade(vec4 color) {
  return vec4(ToDisplay(Shoulder(ToLinear(color.rgb) * (vShadedLight + vSunlight * Sunlit(vShadow)))), color.a);
}
