// The toy look, for any fragment shader. The uniforms are a material's Finish.
#include "shadow.glsl"
#include "toy_light_terms.glsl"

uniform float _Specular;
uniform float _Shininess;
uniform float _Rim;
uniform float _Subsurface;
uniform float _Unlit;
uniform float _Metal;
uniform float _Glass;
uniform float _ShadowLift;
uniform vec4 _EmissionColor;

// A soft photo studio for metal to mirror: a bright ceiling, a dark band low down, a warm floor.
vec3 Studio(vec3 direction) {
  float height = dot(direction, uCameraUp.xyz) + 0.25 * dot(direction, uCameraRight.xyz);
  vec3 below = mix(vec3(0.85, 0.74, 0.70), vec3(0.34, 0.34, 0.48), smoothstep(-1.0, -0.55, height));
  return mix(below, vec3(1.15, 1.2, 1.3), smoothstep(-0.55, 0.25, height));
}

// Takes and returns sRGB. `normal` and `toEye` are unit vectors; `sunlit` comes from Sunlit.
vec4 ToyLighting(vec4 color, vec3 normal, vec3 toEye, float occlusion, float sunlit) {
  color = clamp(color, 0.0, 1.0);
  occlusion = clamp(occlusion, 0.0, 1.0);
  sunlit = mix(sunlit, 1.0, _ShadowLift);
  vec3 albedo = ToLinear(color.rgb);

  float key = WrappedKey(normal) * mix(1.0 - uToLight.w, 1.0, sunlit);
  vec3 light = Ambient(normal, occlusion, _Subsurface) + uKeyColor.rgb * (key * mix(0.6, 1.0, occlusion));
  light += vec3(0.64, 0.1, 0.0) * (_Subsurface * key * (1.0 - key));
#ifdef METAL
  light = mix(light, Studio(reflect(-toEye, normal)) * mix(vec3(0.75), light, 0.45), _Metal);
#endif
  vec3 lit = albedo * light;

  float edge = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
  float rimSide = clamp(0.6 + 0.49 * dot(normal, uCameraRight.xyz + uCameraUp.xyz), 0.0, 1.3);
  lit += mix(albedo, vec3(1.0, 0.95, 0.9), 0.5) * (edge * edge * edge * _Rim * occlusion * rimSide);

  // (1 - n x / 8)^8 follows cos^n closely enough, without a logarithm.
  float highlight = max(1.0 - (1.0 - dot(normal, normalize(uToLight.xyz + toEye))) * _Shininess * 0.125, 0.0);
  highlight *= highlight;
  highlight *= highlight;
  highlight *= highlight * _Specular * sunlit * occlusion;
  lit += mix(albedo, vec3(1.0, 0.96, 0.9), 0.6) * highlight;

  lit = mix(Shoulder(lit), albedo, _Unlit) + ToLinear(_EmissionColor.rgb);
  float alpha = min(color.a + _Glass * (edge * edge * 0.7 + highlight), 1.0);
  return vec4(ToDisplay(lit), alpha);
}
