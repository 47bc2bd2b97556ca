#include "frame.glsl"

#ifdef RECEIVE_SHADOWS
layout(binding = 7) uniform highp sampler2DShadow uShadowMap;

// 1 in the light, 0 in shadow. The taps form five rings of four, and each pixel of a block of 2 x 2 starts
// on another ring. Where those first rings all agree there is no shadow's edge, and most pixels stop there.
float Sunlit(vec3 coordinate) {
  const mat2 kTurn = mat2(0.809, 0.588, -0.588, 0.809);  // 36 degrees from ring to ring.
  ivec2 corner = ivec2(gl_FragCoord.xy) & 1;
  vec2 direction = corner.x == 0 ? vec2(1.0, 0.0) : kTurn[0];
  if (corner.y == 1) direction = kTurn * kTurn * direction;
  float ring = float(corner.x + 2 * corner.y);
  coordinate.z = min(coordinate.z, 0.9999);

  float sum = 0.0;
  float taps = 0.0;
  while (taps < uShadowFilter.w) {
    vec2 arm = direction * sqrt(1.0 - fract((ring + 0.5) * 0.2));
    vec3 along = vec3(arm * uShadowFilter.xy, 0.0);
    vec3 across = vec3(vec2(-arm.y, arm.x) * uShadowFilter.xy, 0.0);
    sum += textureLod(uShadowMap, coordinate + along, 0.0) + textureLod(uShadowMap, coordinate - along, 0.0) +
           textureLod(uShadowMap, coordinate + across, 0.0) + textureLod(uShadowMap, coordinate - across, 0.0);
    taps += 4.0;
    float disagreement = sum * (4.0 - sum) + fwidth(sum);
    if (taps == 4.0 && disagreement < 0.01) break;
    direction = kTurn * direction;
    ring += 1.0;
  }
  return sum / taps;
}
#else
float Sunlit(vec3 coordinate) { return 1.0; }
#endif
