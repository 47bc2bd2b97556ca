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
#ifdef SCALP
  // Seen from behind, the crown fills the screen: there the streaks keep faint, and the shine lies in one
  // soft, wide band, since fine and ragged ones read as scratches at that size.
  const float kFine = 0.35;
  const float kBandHalf = 0.3;
#else
  const float kFine = 1.0;
  const float kBandHalf = 0.17;
#endif
  vec3 color = mix(_TopColor.rgb, _EndColor.rgb, smoothstep(0.03, 0.24, along + 0.05 * (broad - fine)));
  color *= mix(color, vec3(1.04), 0.72 + 0.14 * broad + 0.14 * kFine * fine + 0.14 * (1.0 - kFine));

  vec3 normal = normalize(vNormal);
  float tilt = dot(normal, uCameraUp.xyz) + 0.09 * broad + 0.07 * kFine * fine;
#ifndef SCALP
  tilt += 0.4 * Wave(along * 3.0) - 0.05;
#endif
  float facing = max(-dot(normal, uCameraForward.xyz), 0.0);
  float shine = smoothstep(kBandHalf, 0.02, abs(tilt - 0.52)) * facing * facing * vOcclusion *
                (1.0 - 0.5 * kFine + 0.5 * kFine * fine);
  color = mix(color, min(color * 1.25 + vec3(0.3, 0.27, 0.22), 1.0), 0.75 * shine);
  fragColor = Shade(vec4(color, 1.0));
}
