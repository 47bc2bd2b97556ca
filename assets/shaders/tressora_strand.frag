#ifdef DEPTH_ONLY
void main() {}
#else
centroid in vec4 vColor;
centroid in vec4 vShine;
out vec4 fragColor;

void main() {
  float shine = max(1.0 - vShine.w * vShine.w, 0.0);
  // Round across, but dark only at the very edge, so that neighbours merge into soft locks.
  float side = vColor.w * vColor.w;
  float roundness = 1.0 - 0.1 * side * side;
  fragColor = vec4(sqrt(max(vColor.rgb + vShine.rgb * (shine * shine), 0.0) * roundness), 1.0);
}
#endif
