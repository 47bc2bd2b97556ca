#include "mesh_input.glsl"

out vec3 vLocalPosition;
out vec3 vPosition;
out vec3 vNormal;
out vec3 vShadow;
out vec2 vUv;
centroid out vec4 vColor;
centroid out float vOcclusion;

void main() {
  vLocalPosition = aPosition;
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  vShadow = ShadowCoordinate(vPosition, vNormal);
  vUv = TiledUv();
  vColor = TintedColor();
  vOcclusion = aOcclusion;
  gl_Position = uViewProjection * vec4(vPosition, 1.0);
}
