// The parts of the toy look that the full shader and the backdrop share. All is linear.
#include "frame.glsl"

// The key reaches a little way round the back, which keeps shapes soft.
float WrappedKey(vec3 normal) { return clamp((dot(normal, uToLight.xyz) + 0.35) / 1.35, 0.0, 1.0); }

// Sky and ground, and a cool fill from the camera's right. Creases turn plum, or red on skin, never grey.
vec3 Ambient(vec3 normal, float occlusion, float subsurface) {
  vec3 crease = mix(vec3(0.45, 0.37, 0.49), vec3(0.72, 0.39, 0.35), subsurface);
  vec3 toFill = uCameraRight.xyz * 0.8 + uCameraUp.xyz * 0.1 - uCameraForward.xyz * 0.6;
  return mix(uGroundColor.rgb, uSkyColor.rgb, normal.y * 0.5 + 0.5) * mix(crease, vec3(1.0), occlusion) +
         uSkyColor.rgb * vec3(0.17, 0.18, 0.19) * (max(dot(normal, toFill), 0.0) * occlusion);
}

// Rolls bright colours off above 0.8 instead of clipping them.
vec3 Shoulder(vec3 color) {
  float peak = max(max(color.r, color.g), max(color.b, 0.8));
  float rolled = 1.0 - 0.04 / (peak - 0.6);
  return mix(color * (rolled / peak), vec3(rolled), 0.14 * min(peak - rolled, 2.0));
}
