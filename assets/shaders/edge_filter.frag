// Anti-aliasing after the fact: blurs each edge along its own direction. The target already holds a copy
// of the scene, so pixels away from edges are discarded before the costly taps.
uniform sampler2D _Scene;
uniform vec2 _TexelSize;

in vec2 vUv;
out vec4 fragColor;

vec3 Tap(vec2 offset) { return textureLod(_Scene, vUv + offset * _TexelSize, 0.0).rgb; }

void main() {
  vec3 upLeft = Tap(vec2(-0.5, 0.5));
  vec3 upRight = Tap(vec2(0.5, 0.5));
  vec3 downLeft = Tap(vec2(-0.5, -0.5));
  vec3 downRight = Tap(vec2(0.5, -0.5));
  vec3 rising = upRight - downLeft;
  vec3 falling = downRight - upLeft;
  // Pastels often differ in hue alone, so the channel with most contrast decides.
  vec3 contrast = abs(rising) + abs(falling);
  float strongest = max(contrast.r, max(contrast.g, contrast.b));
  if (strongest < 0.06) discard;

  vec3 channel = step(strongest, contrast);
  vec2 gradient = vec2(dot(rising + falling, channel), dot(rising - falling, channel));
  vec2 along = vec2(-gradient.y, gradient.x) / max(length(gradient), 0.001);
  // The nearer an edge is to level or upright, the longer its steps and the further the blur reaches.
  vec2 reach = clamp(along / (min(abs(along.x), abs(along.y)) * 4.0 + 0.001), -2.0, 2.0);
  vec3 near = (Tap(along * 0.5) + Tap(along * -0.5)) * 0.5;
  vec3 far = (Tap(reach) + Tap(-reach)) * 0.5;
  vec3 low = min(min(upLeft, upRight), min(downLeft, downRight));
  vec3 high = max(max(upLeft, upRight), max(downLeft, downRight));
  vec3 wide = (near + far) * 0.5;
  bool overshoots = any(lessThan(wide, low - 0.02)) || any(greaterThan(wide, high + 0.02));
  fragColor = vec4(overshoots ? near : wide, 1.0);
}
