// Anti-aliasing after the fact: follows an edge to the ends of the stair step that a pixel is on, and
// blends across the edge by how near an end the pixel is.
uniform sampler2D _Scene;
uniform vec2 _TexelSize;
uniform int _SearchSteps;  // Not a constant, or the search is unrolled and can no longer stop early.

in vec2 vUv;
out vec4 fragColor;

vec3 Tap(vec2 offset) { return textureLod(_Scene, vUv + offset * _TexelSize, 0.0).rgb; }

vec3 Fetch(int x, int y) {
  return texelFetch(_Scene, clamp(ivec2(gl_FragCoord.xy) + ivec2(x, y), ivec2(0), textureSize(_Scene, 0) - 1), 0).rgb;
}

float Squared(vec3 v) { return dot(v, v); }

void main() {
  vec3 own = Fetch(0, 0);
  vec3 left = Fetch(-1, 0);
  vec3 right = Fetch(1, 0);
  vec3 down = Fetch(0, -1);
  vec3 up = Fetch(0, 1);
  vec3 upLeft = Fetch(-1, 1);
  vec3 upRight = Fetch(1, 1);
  vec3 downLeft = Fetch(-1, -1);
  vec3 downRight = Fetch(1, -1);

  // Whole colours are compared, since pastels often differ in hue alone.
  bool level = Squared(upLeft + downLeft - 2.0 * left) + Squared(upRight + downRight - 2.0 * right) +
                   2.0 * Squared(up + down - 2.0 * own) >=
               Squared(upLeft + upRight - 2.0 * up) + Squared(downLeft + downRight - 2.0 * down) +
                   2.0 * Squared(left + right - 2.0 * own);
  vec3 before = level ? down : left;
  vec3 after = level ? up : right;
  float side = Squared(after - own) >= Squared(before - own) ? 1.0 : -1.0;
  vec3 other = side > 0.0 ? after : before;
  vec2 along = level ? vec2(1.0, 0.0) : vec2(0.0, 1.0);
  vec2 border = along.yx * (side * 0.5);

  // On the border between the two rows, 0 is the edge running on, and 0.5 all the other side's colour.
  vec3 middle = (own + other) * 0.5;
  vec3 axis = (other - own) / (Squared(other - own) + 1e-4);
  vec2 reach = vec2(0.0);
  vec2 found = vec2(0.0);
  for (int i = 0; i < _SearchSteps; ++i) {
    bvec2 searching = lessThan(abs(found), vec2(0.22));
    reach += vec2(searching) * (1.0 + 0.5 * float(i));
    found = vec2(dot(Tap(border - along * reach.x) - middle, axis), dot(Tap(border + along * reach.y) - middle, axis));
    if (all(greaterThanEqual(abs(found), vec2(0.22))) || Squared(other - own) < 0.002) break;
  }
  float nearerEnd = reach.x < reach.y ? found.x : found.y;
  float blend = max(found.x, found.y) > 0.0 && (nearerEnd > 0.0 || reach.x == reach.y)
                    ? 0.5 - (min(reach.x, reach.y) - 0.5) / (reach.x + reach.y - 1.0)
                    : 0.0;

  // Specks and diagonal steps are too short for the search, and are softened by how much they stick out.
  vec3 around = (2.0 * (left + right + up + down) + upLeft + upRight + downLeft + downRight) / 12.0;
  float sticksOut = smoothstep(0.2, 0.9, dot(around - own, axis));
  fragColor = vec4(mix(own, other, max(blend, sticksOut * 0.5)), 1.0);
}
