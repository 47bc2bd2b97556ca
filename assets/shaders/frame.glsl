// What every scene shader knows about the camera and the light. Mirrors FrameUniforms.
layout(std140, binding = 0) uniform Frame {
  mat4 uViewProjection;
  mat4 uWorldToShadow;
  vec4 uEye;            // xyz: position; w: 0, or 1 for an orthographic camera.
  vec4 uCameraRight;    // w: seconds of game time.
  vec4 uCameraUp;
  vec4 uCameraForward;
  vec4 uToLight;        // w: shadow strength.
  vec4 uKeyColor;       // The three colours are linear.
  vec4 uSkyColor;
  vec4 uGroundColor;
  vec4 uShadowFilter;   // xy: blur radius in the map; z: the same in units; w: number of taps.
};

// Light adds up in linear space. A gamma of 2 stands in for sRGB: it is far cheaper, and an unlit
// colour still comes out exactly as it went in.
vec3 ToLinear(vec3 srgb) { return srgb * srgb; }
vec3 ToDisplay(vec3 linear) { return sqrt(max(linear, 0.0)); }

// Not normalised.
vec3 ToEye(vec3 position) { return mix(uEye.xyz - position, -uCameraForward.xyz, uEye.w); }

// Where to look a point up in the shadow map. Lifting it off a slope keeps the slope from shading itself.
vec3 ShadowCoordinate(vec3 position, vec3 normal) {
  float facing = dot(normal, uToLight.xyz);
  float slope = sqrt(max(1.0 - facing * facing, 0.0));
  vec3 lifted = position + (normal * slope * 1.1 + uToLight.xyz * 0.6) * uShadowFilter.z;
  return (uWorldToShadow * vec4(lifted, 1.0)).xyz;
}
