// Include after vColor and vUv are declared.
uniform sampler2D _BaseMap;

// Vertex colour x tint x texture, in sRGB.
vec4 BaseColor() {
#ifdef HAS_BaseMap
  return vColor * texture(_BaseMap, vUv, -0.4);
#else
  return vColor;
#endif
}
