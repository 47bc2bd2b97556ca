#include "frame.glsl"

#ifdef RECEIVE_SHADOWS
layout(binding = 7) uniform highp sampler2DShadow uShadowMap;

// 1 in the light, 0 in shadow. The taps form rings of four, the outermost first; where that one agrees
// with itself the point is not at a shadow's edge, and most pixels stop there.
float Sunlit(vec3 coordinate) {
  vec2 arm = vec2(0.92, 0.38);
  float sum = 0.0;
  float taps = 0.0;
  coordinate.z = min(coordinate.z, 0.9999);
  for (float ring = 0.0; ring < uShadowFilter.w; ring += 1.0) {
    vec3 along = vec3(arm * uShadowFilter.xy, 0.0);
    vec3 across = vec3(vec2(-arm.y, arm.x) * uShadowFilter.xy, 0.0);
    sum += textureLod(uShadowMap, coordinate + along, 0.0) + textureLod(uShadowMap, coordinate - along, 0.0) +
           textureLod(uShadowMap, coordinate + across, 0.0) + textureLod(uShadowMap, coordinate - across, 0.0);
    taps += 4.0;
    if (sum < 0.001 || sum > taps - 0.001) break;
    arm = mat2(0.58, 0.44, -0.44, 0.58) * arm;
  }
  return sum / taps;
}
#else
float Sunlit(vec3 coordinate) { return 1.0; }
#endif
