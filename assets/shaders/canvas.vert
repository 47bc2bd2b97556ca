layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aEdge;
layout(location = 4) in vec2 aUv;

uniform mat4 uCanvasToClip;

out vec2 vUv;
out vec4 vColor;
flat out float vEdge;

#ifdef HAS_MaskMap
uniform mat4 _CanvasToMask;
out vec2 vInMask;
#endif

void main() {
#ifdef HAS_MaskMap
  vInMask = (_CanvasToMask * vec4(aPosition, 1.0)).xy;
#endif
  vUv = aUv;
  vColor = aColor;
  vEdge = aEdge;
  gl_Position = uCanvasToClip * vec4(aPosition, 1.0);
}
