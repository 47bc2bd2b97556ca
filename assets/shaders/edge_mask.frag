// The first step of the edge filter: copies the scene, and opens the depth buffer only where there may be
// an edge. A failed depth test is the one way to make the software renderer skip a pixel's work.
uniform sampler2D _Scene;

out vec4 fragColor;

void main() {
  // Each pixel fetches only itself and its outer diagonal neighbour. Derivatives share the findings within
  // a block of 2 x 2 pixels, which between them look all round.
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  vec3 own = texelFetch(_Scene, pixel, 0).rgb;
  vec3 outer = texelFetch(_Scene, max(pixel + (pixel & 1) * 2 - 1, 0), 0).rgb;
  vec3 contrast = max(abs(own - outer), fwidth(own));
  gl_FragDepth = step(0.08, max(contrast.r, max(contrast.g, contrast.b)));
  fragColor = vec4(own, 1.0);
}
