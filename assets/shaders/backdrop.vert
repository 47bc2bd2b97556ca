// Backdrops are flat and fill the screen, so they are lit by the vertex.
#include "mesh_input.glsl"
#include "toy_light_terms.glsl"

uniform float _ShadowLift;

out vec3 vLocalPosition;
out vec3 vPosition;
out vec3 vShadow;
out vec2 vUv;
centroid out vec4 vColor;
centroid out vec3 vShadedLight;
centroid out vec3 vSunlight;

void main() {
  vec3 normal = WorldNormal();
  vec3 key = uKeyColor.rgb * (WrappedKey(normal) * mix(0.6, 1.0, aOcclusion));
  vSunlight = key * (uToLight.w * (1.0 - _ShadowLift));
  vShadedLight = Ambient(normal, aOcclusion, 0.0) + key - vSunlight;
  vLocalPosition = aPosition;
  vPosition = WorldPosition();
  vShadow = ShadowCoordinate(vPosition, normal);
  vUv = TiledUv();
  vColor = TintedColor();
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
