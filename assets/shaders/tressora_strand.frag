#ifdef DEPTH_ONLY
void main() {}
#else
centroid in vec4 vColor;
centroid in vec4 vShine;
out vec4 fragColor;

// Of a pixel, over which a ribbon's edge fades out. The strands are drawn from the inside of the hair out, so
// what an edge lets through is mostly the hair beneath it.
const float kEdgePixels = 1.25;

void main() {
  float shine = max(1.0 - vShine.w * vShine.w, 0.0);
  // Round across, but dark only at the very edge, so that neighbours merge into soft locks.
  float side = vColor.w * vColor.w;
  float roundness = 1.0 - 0.1 * side * side;
  // How far in from the nearer edge the pixel lies, in pixels: the side runs from -1 to 1 across.
  float inside = (1.0 - abs(vColor.w)) / max(fwidth(vColor.w), 1e-4);
  float coverage = clamp((inside + 0.35) / kEdgePixels, 0.0, 1.0);
  fragColor = vec4(sqrt(max(vColor.rgb + vShine.rgb * (shine * shine), 0.0) * roundness), coverage);
}
#endif
