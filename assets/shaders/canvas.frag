in vec2 vUv;
in vec4 vColor;
flat in float vEdge;
out vec4 fragColor;

#ifdef HAS_BaseMap
uniform sampler2D _BaseMap;
#endif

#ifdef HAS_MaskMap
in vec2 vInMask;
uniform sampler2D _MaskMap;
uniform vec4 _MaskSlices[4];  // A corner of the slices in xy, and its place in the texture in zw.

float MaskAlpha() {
  vec2 uv = _MaskSlices[0].zw;
  for (int i = 0; i < 3; ++i) {
    vec4 span = _MaskSlices[i + 1] - _MaskSlices[i];
    uv += span.zw * clamp((vInMask - _MaskSlices[i].xy) / max(span.xy, 1e-3), 0.0, 1.0);
  }
  return textureLod(_MaskMap, uv, 0.0).a;
}
#endif

// Texels over which a letter's distance field runs from 0 to 1.
const float kFieldWidth = 32.0;

void main() {
  fragColor = vColor;
#if defined(DISTANCE_FIELD)
  float field = texture(_BaseMap, vUv).r;
  // Taken from the uvs: the field's own slope vanishes in the middle of a thin stroke.
  vec2 texel = vUv * vec2(textureSize(_BaseMap, 0));
  float perPixel = max(length(vec4(dFdx(texel), dFdy(texel))) * 0.7071 / kFieldWidth, 1e-3);
  fragColor.a *= clamp(0.5 + (field - vEdge) / perPixel, 0.0, 1.0);
#elif defined(HAS_BaseMap)
  fragColor *= texture(_BaseMap, vUv);
#endif
#ifdef HAS_MaskMap
  fragColor.a *= MaskAlpha();
#endif
}
