#include "mesh_input.glsl"

out vec2 vUv;
centroid out vec4 vColor;

void main() {
  vUv = TiledUv();
  vColor = TintedColor();
  gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}
