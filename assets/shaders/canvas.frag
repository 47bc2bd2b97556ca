in vec2 vUv;
in vec4 vColor;
flat in float vEdge;
out vec4 fragColor;

#ifdef HAS_BaseMap
uniform sampler2D _BaseMap;
#endif

void main() {
  fragColor = vColor;
#if defined(DISTANCE_FIELD)
  float field = texture(_BaseMap, vUv).r;
  float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 1e-3);
  fragColor.a *= clamp(0.5 + (field - vEdge) / perPixel, 0.0, 1.0);
#elif defined(HAS_BaseMap)
  fragColor *= texture(_BaseMap, vUv);
#endif
}
