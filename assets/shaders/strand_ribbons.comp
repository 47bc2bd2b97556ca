// Lays and lights the ribbons of hair for one camera, one thread for each strand, into a vertex buffer that
// tressora_strand.vert only projects. Done here, the work is shared out over the cores; a vertex shader that
// read the shading records itself would do it all on one. Strands overlap many times over, so all that can
// be is worked out once for each end of a step, and not for each pixel.
#include "strand_records.glsl"
#include "toy_light_terms.glsl"

#ifdef KERNEL_LayRibbons
layout(local_size_x = 64) in;

struct RibbonVertex {
  Float3 pos;
  Float4 color;  // w: the side of the ribbon, from -1 to 1.
  Float4 shine;  // w: how far the point is from the middle of the highlight, in its half-widths.
};

layout(std430, binding = 0) readonly buffer _Strands { Strand strands[]; };
layout(std430, binding = 1) readonly buffer _SegmentsForShading { SegmentForShading shading[]; };
layout(std430, binding = 2) writeonly buffer _Ribbons { RibbonVertex ribbons[]; };
#ifdef COMPACTED
// For each strand, one bit for each row: those that the head hides, then those on a straight run that
// EmitRibbons leaves out, two words each.
layout(std430, binding = 3) writeonly buffer _RowMasks { uint rowMasks[]; };
uniform vec2 _HalfViewport;     // In pixels.
uniform float _StraightPixels;  // How far from the line through its neighbours a row may be left out.
const int kMostLeftOut = 3;     // In a row, so that the light along a strand keeps its steps.

vec2 OnScreen(vec3 position) {
  vec4 clip = uViewProjection * vec4(position, 1.0);
  return clip.w > 1e-6 ? clip.xy / clip.w * _HalfViewport : vec2(1e9);
}

// How far `point` lies from the stretch between `from` and `to`.
float Stray(vec2 from, vec2 to, vec2 point) {
  vec2 chord = to - from;
  float along = clamp(dot(point - from, chord) / max(dot(chord, chord), 1e-6), 0.0, 1.0);
  return distance(from + chord * along, point);
}
#endif

uniform int _StrandCount;  // Those that the camera sees: the first ones.
uniform int _AllStrands;
uniform int _RowsPerStrand;
uniform int _Steps;  // Quads for each segment.
uniform float _ThicknessRoot;
uniform vec4 _BaseColor;
uniform vec4 _ScalpWorldPosition;
uniform mat4 _InverseRotation;
uniform vec4 _Occluder;  // A ball that hides what lies behind it: its centre, and its radius or 0.

// Whether the head hides a point from the eye: the way from the point to the eye goes through the ball.
bool Hidden(vec3 position, vec3 toEye) {
  if (_Occluder.w <= 0.0) return false;
  vec3 offset = position - _Occluder.xyz;
  float along = dot(offset, toEye);
  float outside = dot(offset, offset) - _Occluder.w * _Occluder.w;
  return outside > 0.0 && along < 0.0 && along * along > outside;
}

// The simulated point `k` of a strand of `count` from `first`; past an end, that end.
vec3 Raw(int first, int count, int k) { return Load(shading[first + clamp(k, 0, count - 1)].pos); }

// Point `k` with the corners of the simulated line rounded off over two segments to each side, from the
// simulated points k - 2 to k + 2, so that a tangle reads as soft waves and clumps and not as a zigzag of
// straight segments. The root and the tip stay where they are.
vec3 Smooth(int k, int count, vec3 q0, vec3 q1, vec3 q2, vec3 q3, vec3 q4) {
  if (k <= 0 || k >= count - 1) return q2;
  if (k == 1 || k == count - 2) return 0.5 * q2 + 0.25 * (q1 + q3);
  return 0.375 * q2 + 0.25 * (q1 + q3) + 0.0625 * (q0 + q4);
}

// Between two points the strand follows a curve through them and their neighbours, not a straight line.
vec3 Curve(vec3 p0, vec3 p1, vec3 p2, vec3 p3, float t) {
  return 0.5 * (2.0 * p1 + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t * t +
                (3.0 * (p1 - p2) + p3 - p0) * t * t * t);
}

#ifdef HAS_SelfShadowMap
uniform highp sampler2DShadow _SelfShadowMap;
uniform mat4 _SelfShadowMatrix;
uniform float _SelfShadowFiberSpacing;

// Light fades as it goes deeper into the hair.
float Unshaded(vec3 position) {
  vec3 place = (_SelfShadowMatrix * vec4(position, 1.0)).xyz;
  return 0.5 * (textureLod(_SelfShadowMap, place, 0.0) +
                textureLod(_SelfShadowMap, place - vec3(0.0, 0.0, _SelfShadowFiberSpacing), 0.0));
}
#else
float Unshaded(vec3 position) { return 1.0; }
#endif

// Colour and shine at one end of a step: the same for both sides of the ribbon.
void Light(vec3 albedo, vec3 position, vec3 tangent, vec3 outward, vec3 toEye, float rate, float identity,
           out vec3 color, out vec4 shine) {
  vec2 chance = fract(identity * vec2(7919.37, 3571.71)) - 0.5;
  vec3 normal = normalize(outward - tangent * (0.9 * dot(outward, tangent)));
  float facing = dot(normal, toEye);
  // The far curtain, seen past the neck. What stands above the head is not behind anything.
  float low = smoothstep(0.06, -0.08, position.y - _ScalpWorldPosition.y);
  float inside = smoothstep(-0.1, -0.55, dot(outward, toEye)) * low;
  // The far curtain is lit by what comes round the head, so that it stays the hair's own colour.
  float sunlit = mix(Unshaded(position + outward * _ThicknessRoot), 0.55, inside);

  albedo *= mix(0.8, 1.04, smoothstep(0.0, 0.3, rate)) * (0.93 + 0.1 * chance.x);
  // Broad streaks that turn with the head gather the strands into locks.
  vec2 around = normalize((mat3(_InverseRotation) * outward).xz + 1e-4);
  albedo *= 1.0 + 0.12 * (sin(around.x * 23.0 + around.y * 9.0) + sin(around.y * 31.0 - around.x * 6.0));
  albedo *= 1.0 + 0.3 * clamp(dot(outward, tangent), -1.0, 0.5);  // Hair that dives into the mass is in its shade.
  float key = WrappedKey(normal) * mix(0.25, 1.0, sunlit);
  // Hair in its own shade keeps its colour, only darker: no crease tint, which turns blonde brown.
  vec3 light = Ambient(normal, mix(0.62, 1.0, sunlit), 0.6) * (1.0 - 0.2 * inside) + uKeyColor.rgb * key;
  float edge = 1.0 - abs(facing);
  vec3 sheen = mix(albedo, vec3(1.0, 0.95, 0.88), 0.25);
  color = Shoulder(albedo * light + sheen * (0.28 * edge * edge * edge * (1.0 - inside)));

  // A fibre shines where it runs square to the half vector: a ring round the head, and one on each wave.
  float offShine = dot(tangent, normalize(uToLight.xyz + toEye)) + 0.1 * chance.y - 0.13;
  float gloss = mix(0.3, 1.0, sunlit) * smoothstep(0.0, 0.7, facing) * (1.0 + 0.9 * chance.x);
  shine = vec4(mix(sheen, vec3(0.6), 0.25) * (0.5 * gloss), offShine / 0.17);
  color += albedo * (0.22 * gloss * smoothstep(0.25, 0.0, abs(offShine + 0.22)));
  // The far curtain, seen past the neck, is the hair's own colour a little darker: lit as the rest, a pale
  // colour comes out olive or brown.
  color = mix(color, Shoulder(albedo * 0.78), 0.85 * inside);
}

void main() {
  int strand = int(gl_GlobalInvocationID.x);
  if (strand >= _StrandCount) return;
  int first = strands[strand].firstSegmentIndex;
  int count = strands[strand].nbSegments;
  int rows = (count - 1) * _Steps + 1;
  float identity = float(strand) / float(_AllStrands);
  int out0 = strand * _RowsPerStrand * 2;
  uvec2 hiddenRows = uvec2(0u);
#ifdef COMPACTED
  uvec2 leftOutRows = uvec2(0u);
  vec4 keptOnScreen = vec4(0.0);  // Both edges of the last row kept, and of the row before this one.
  vec4 lastOnScreen = vec4(0.0);
  int leftOut = 0;
#endif

  // A window that slides along the strand, so that each record is read once and nothing is indexed.
  vec3 q0 = Raw(first, count, -1);
  vec3 q1 = Raw(first, count, 0);
  vec3 q2 = Raw(first, count, 1);
  vec3 q3 = Raw(first, count, 2);
  vec3 q4 = Raw(first, count, 3);
  vec3 before = q1;
  vec3 here = q1;
  vec3 next = Smooth(1, count, q0, q1, q2, q3, q4);
  q0 = q1, q1 = q2, q2 = q3, q3 = q4, q4 = Raw(first, count, 4);
  vec3 afterNext = Smooth(2, count, q0, q1, q2, q3, q4);

  for (int i = 0; i < count; ++i) {
    vec3 along = next - before;
    vec3 tangent = dot(along, along) > 1e-12 ? normalize(along) : Load(shading[first + i].tangent);
    vec3 nodeUp = Load(shading[first + i].up);
    int steps = i < count - 1 ? _Steps : 1;
    for (int step = 0; step < steps; ++step) {
      float within = float(step) / float(_Steps);
      int row = i * _Steps + step;
      vec3 pos = here;
      vec3 up = nodeUp;
      if (step > 0) {
        pos = Curve(before, here, next, afterNext, within);
        up = mix(nodeUp, Load(shading[first + i + 1].up), within);
      }
      float rate = float(row) / float(rows - 1);
      vec3 toEye = normalize(ToEye(pos));

      float body = dot(up, up);
      float width = _ThicknessRoot * mix(1.0, 0.6, rate * rate) * mix(0.15, 1.0, body);
      vec3 across = normalize(cross(tangent, toEye) + 1e-5) * (0.5 * width);
      // Hair behind the head is laid without width: the driver drops its triangles before any pixel.
      uvec2 bit = row < 32 ? uvec2(1u << uint(row), 0u) : uvec2(0u, 1u << uint(row - 32));
      if (Hidden(pos, toEye)) {
        across = vec3(0.0);
        hiddenRows |= bit;
      }
#ifdef COMPACTED
      // The row before is left out where both edges of the ribbon run straight through it on the screen.
      vec4 onScreen = vec4(OnScreen(pos + across), OnScreen(pos - across));
      if (row == 0) {
        keptOnScreen = onScreen;
      } else if (row >= 2) {
        float stray = max(Stray(keptOnScreen.xy, onScreen.xy, lastOnScreen.xy),
                          Stray(keptOnScreen.zw, onScreen.zw, lastOnScreen.zw));
        if (leftOut < kMostLeftOut && stray < _StraightPixels) {
          leftOutRows |= row - 1 < 32 ? uvec2(1u << uint(row - 1), 0u) : uvec2(0u, 1u << uint(row - 33));
          ++leftOut;
        } else {
          keptOnScreen = lastOnScreen;
          leftOut = 0;
        }
      }
      lastOnScreen = onScreen;
#endif

      vec3 color = vec3(0.0);
      vec4 shine = vec4(0.0);
#ifndef DEPTH_ONLY
#ifdef DYED
      vec3 dye = Load(shading[first + i].colorLerp);
      if (step > 0) dye = mix(dye, Load(shading[first + i + 1].colorLerp), within);
      vec3 albedo = pow(dye, vec3(2.0 / 2.2));
#else
      vec3 albedo = ToLinear(_BaseColor.rgb);
#endif
      vec3 level = (pos - _ScalpWorldPosition.xyz) * vec3(1.0, 0.01, 1.0);
      Light(albedo, pos, tangent, body > 0.01 ? up : normalize(level), toEye, rate, identity, color, shine);
#endif
      int at = out0 + row * 2;
      ribbons[at] = RibbonVertex(Store(pos + across), Float4(color.r, color.g, color.b, 1.0),
                                 Float4(shine.r, shine.g, shine.b, shine.a));
      ribbons[at + 1] = RibbonVertex(Store(pos - across), Float4(color.r, color.g, color.b, -1.0),
                                     Float4(shine.r, shine.g, shine.b, shine.a));
    }
    before = here;
    here = next;
    next = afterNext;
    q0 = q1, q1 = q2, q2 = q3, q3 = q4, q4 = Raw(first, count, i + 5);
    afterNext = Smooth(i + 3, count, q0, q1, q2, q3, q4);
  }
#ifdef COMPACTED
  rowMasks[strand * 4] = hiddenRows.x;
  rowMasks[strand * 4 + 1] = hiddenRows.y;
  rowMasks[strand * 4 + 2] = leftOutRows.x;
  rowMasks[strand * 4 + 3] = leftOutRows.y;
#endif
}
#endif

#if defined(KERNEL_SumRibbons) || defined(KERNEL_EmitRibbons)
// The strands that a camera sees are drawn from one list of quads, in the order of `_Order`: SumRibbons finds
// where each strand's quads begin, and EmitRibbons writes them. A quad spans from one row that is not left
// out to the next, and none is drawn where the head hides both. The driver then neither shades the vertices
// of hidden strands and straight runs nor sets up their triangles.
layout(std430, binding = 0) readonly buffer _Strands { Strand strands[]; };
layout(std430, binding = 1) readonly buffer _RowMasks { uint rowMasks[]; };
layout(std430, binding = 2) readonly buffer _Order { int order[]; };  // Strands, the innermost first.
layout(std430, binding = 3) buffer _Starts { uint starts[]; };       // Of each place in the order, in quads.

uniform int _StrandCount;  // Those that the camera sees: the first ones.
uniform int _AllStrands;
uniform int _Steps;

bool RowBit(int strand, int mask, int row) {
  uint bits = rowMasks[strand * 4 + mask * 2 + (row < 32 ? 0 : 1)];
  return ((bits >> uint(row & 31)) & 1u) != 0u;
}

bool RowHidden(int strand, int row) { return RowBit(strand, 0, row); }
bool RowLeftOut(int strand, int row) { return RowBit(strand, 1, row); }

int RowCount(int strand) { return (strands[strand].nbSegments - 1) * _Steps + 1; }

int ShownQuads(int place) {
  int strand = order[place];
  if (strand >= _StrandCount) return 0;
  int shown = 0;
  int from = 0;
  for (int row = 1; row < RowCount(strand); ++row) {
    if (RowLeftOut(strand, row)) continue;
    if (!(RowHidden(strand, from) && RowHidden(strand, row))) ++shown;
    from = row;
  }
  return shown;
}
#endif

#ifdef KERNEL_SumRibbons
#define kThreads 256
layout(local_size_x = kThreads) in;

// The command of an indirect draw of elements.
layout(std430, binding = 4) writeonly buffer _Command { uint command[5]; };

shared uint sums[kThreads];

void main() {
  int thread = int(gl_LocalInvocationID.x);
  int perThread = (_AllStrands + kThreads - 1) / kThreads;
  int begin = min(thread * perThread, _AllStrands);
  int end = min(begin + perThread, _AllStrands);
  uint own = 0u;
  for (int place = begin; place < end; ++place) {
    starts[place] = own;
    own += uint(ShownQuads(place));
  }
  sums[thread] = own;
  barrier();
  // Each thread adds up the sums before its own.
  for (int reach = 1; reach < kThreads; reach *= 2) {
    uint before = thread >= reach ? sums[thread - reach] : 0u;
    barrier();
    sums[thread] += before;
    barrier();
  }
  uint offset = sums[thread] - own;
  for (int place = begin; place < end; ++place) starts[place] += offset;
  if (thread == kThreads - 1) {
    command[0] = sums[thread] * 6u;  // Indices.
    command[1] = 1u;                 // Instances.
    command[2] = 0u;                 // First index.
    command[3] = 0u;                 // Base vertex.
    command[4] = 0u;                 // Base instance.
  }
}
#endif

#ifdef KERNEL_EmitRibbons
layout(local_size_x = 64) in;

layout(std430, binding = 4) writeonly buffer _Indices { uint indices[]; };

uniform int _RowsPerStrand;

void main() {
  int place = int(gl_GlobalInvocationID.x);
  if (place >= _AllStrands) return;
  int strand = order[place];
  if (strand >= _StrandCount) return;
  uint at = starts[place] * 6u;
  uint firstRow = uint(strand * _RowsPerStrand);
  int from = 0;
  for (int row = 1; row < RowCount(strand); ++row) {
    if (RowLeftOut(strand, row)) continue;
    if (!(RowHidden(strand, from) && RowHidden(strand, row))) {
      uint start = (firstRow + uint(from)) * 2u;
      uint end = (firstRow + uint(row)) * 2u;
      indices[at] = start;
      indices[at + 1u] = end;
      indices[at + 2u] = start + 1u;
      indices[at + 3u] = start + 1u;
      indices[at + 4u] = end;
      indices[at + 5u] = end + 1u;
      at += 6u;
    }
    from = row;
  }
}
#endif
