// Combed, glossy hair: fine streaks along it, and a ragged band of shine where it curves towards the light.
// The uvs run across and along the hair. A strand may hang straight, so it has shine at intervals; SCALP has not.
#include "toy_surface.glsl"

uniform vec4 _TopColor;
uniform vec4 _EndColor;

// A smooth wave in 0..1 with period 1.
float Wave(float x) { return smoothstep(0.0, 1.0, abs(fract(x) * 2.0 - 1.0)); }

void main() {
  float around = vUv.x;
  float along = vUv.y;
  float broad = Wave(around * 7.0 + 0.3 * Wave(along * 1.5));
  float fine = Wave(around * 19.0 + broad * 0.4);
  vec3 color = mix(_TopColor.rgb, _EndColor.rgb, smoothstep(0.03, 0.24, along + 0.05 * (broad - fine)));
  color *= mix(color, vec3(1.04), 0.72 + 0.14 * broad + 0.14 * fine);

  vec3 normal = normalize(vNormal);
  float tilt = dot(normal, uCameraUp.xyz) + 0.09 * broad + 0.07 * fine;
#ifndef SCALP
  tilt += 0.4 * Wave(along * 3.0) - 0.05;
#endif
  float facing = max(-dot(normal, uCameraForward.xyz), 0.0);
  float shine = smoothstep(0.17, 0.02, abs(tilt - 0.52)) * facing * facing * vOcclusion * (0.5 + 0.5 * fine);
  color = mix(color, min(color * 1.25 + vec3(0.3, 0.27, 0.22), 1.0), 0.75 * shine);
  fragColor = Shade(vec4(color, 1.0));
}
