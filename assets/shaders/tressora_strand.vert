// Places and lights a ribbon of hair; strand_mesh.h says what its vertices hold. Strands overlap many times
// over, so all that can be is worked out here and not for each pixel.
#include "strand_records.glsl"
#include "toy_light_terms.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;

layout(std430, binding = 0) readonly buffer _SegmentsForShading { SegmentForShading shading[]; };

uniform float _ThicknessRoot;
uniform vec4 _BaseColor;
uniform vec4 _ScalpWorldPosition;
uniform mat4 _InverseRotation;

#ifdef TESSELATED
#define SAMPLE(member) \
  mix(Load(shading[slot].member), Load(shading[slot + int(aPosition.y > 0.0)].member), aPosition.y)
#else
#define SAMPLE(member) Load(shading[slot].member)
#endif

#ifndef DEPTH_ONLY
centroid out vec4 vColor;  // w: the side of the ribbon, from -1 to 1.
centroid out vec4 vShine;  // w: how far the point is from the middle of the highlight, in its half-widths.

#ifdef HAS_SelfShadowMap
uniform highp sampler2DShadow _SelfShadowMap;
uniform mat4 _SelfShadowMatrix;
uniform float _SelfShadowFiberSpacing;

// Light fades as it goes deeper into the hair.
float Unshaded(vec3 position) {
  vec3 place = (_SelfShadowMatrix * vec4(position, 1.0)).xyz;
  return 0.5 * (textureLod(_SelfShadowMap, place, 0.0) +
                textureLod(_SelfShadowMap, place - vec3(0.0, 0.0, _SelfShadowFiberSpacing), 0.0));
}
#else
float Unshaded(vec3 position) { return 1.0; }
#endif

void Light(vec3 albedo, vec3 position, vec3 tangent, vec3 outward, vec3 toEye) {
  float rate = aNormal.y;
  vec2 chance = fract(aPosition.x * vec2(7919.37, 3571.71)) - 0.5;
  vec3 normal = normalize(outward - tangent * (0.9 * dot(outward, tangent)));
  float facing = dot(normal, toEye);
  float inside = smoothstep(-0.1, -0.55, dot(outward, toEye));  // The far curtain, seen past the neck.
  float sunlit = Unshaded(position + outward * _ThicknessRoot) * (1.0 - inside);

  albedo *= mix(0.62, 1.06, smoothstep(0.0, 0.3, rate)) * (0.9 + 0.16 * chance.x);
  // Broad streaks that turn with the head gather the strands into locks.
  vec2 around = normalize((mat3(_InverseRotation) * outward).xz + 1e-4);
  albedo *= 1.0 + 0.09 * (sin(around.x * 23.0 + around.y * 9.0) + sin(around.y * 31.0 - around.x * 6.0));
  albedo *= 1.0 + 0.55 * dot(outward, tangent);  // Hair that dives into the mass is in its shade.
  float key = WrappedKey(normal) * mix(0.25, 1.0, sunlit);
  vec3 light = Ambient(normal, mix(0.5, 1.0, sunlit) - 0.55 * inside, 0.6) + uKeyColor.rgb * key;
  float edge = 1.0 - abs(facing);
  vec3 sheen = mix(albedo, vec3(1.0, 0.95, 0.88), 0.25);
  vColor = vec4(Shoulder(albedo * light + sheen * (0.28 * edge * edge * edge * (1.0 - inside))), aNormal.z);

  // A fibre shines where it runs square to the half vector: a ring round the head, and one on each wave.
  float offShine = dot(tangent, normalize(uToLight.xyz + toEye)) + 0.1 * chance.y - 0.13;
  float gloss = mix(0.3, 1.0, sunlit) * smoothstep(0.0, 0.7, facing) * (1.0 + 0.9 * chance.x);
  vShine = vec4(mix(sheen, vec3(0.6), 0.25) * (0.5 * gloss), offShine / 0.17);
  vColor.rgb += albedo * (0.22 * gloss * smoothstep(0.25, 0.0, abs(offShine + 0.22)));
}
#endif

void main() {
  int slot = int(aNormal.x + 0.5);
  vec3 position = SAMPLE(pos);
  vec3 tangent = SAMPLE(tangent);
  vec3 up = SAMPLE(up);
  vec3 toEye = normalize(ToEye(position));

  float body = dot(up, up);
  float width = _ThicknessRoot * mix(1.0, 0.6, aNormal.y * aNormal.y) * mix(0.15, 1.0, body);
  vec3 across = normalize(cross(tangent, toEye) + 1e-5);
  gl_Position = uViewProjection * vec4(position + across * (0.5 * width * aNormal.z), 1.0);

#ifndef DEPTH_ONLY
#ifdef DYED
  vec3 albedo = pow(SAMPLE(colorLerp), vec3(2.0 / 2.2));
#else
  vec3 albedo = ToLinear(_BaseColor.rgb);
#endif
  vec3 level = (position - _ScalpWorldPosition.xyz) * vec3(1.0, 0.01, 1.0);
  Light(albedo, position, tangent, body > 0.01 ? up : normalize(level), toEye);
#endif
}
