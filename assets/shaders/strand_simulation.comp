// Hair physics in one sweep from root to tip. Each point moves freely, is drawn toward the rest shape, and is
// then put at exactly its length from the point before it, so no strand ever stretches.
#include "strand_kernel.glsl"

uniform mat4 _ScalpTransform;

uniform float _RestSmoothing;

vec3 RestPosition(int index) { return (_ScalpTransform * vec4(Load(segments[index].initialLocalPos), 1.0)).xyz; }

// A bell over nine points, which sums to 1.
const float kSmoothingWeights[5] = float[](0.2734375, 0.21875, 0.109375, 0.03125, 0.00390625);

// Each segment's distance from the scalp's centre as it was made, then each strand's clump leader.
layout(std430, binding = 3) readonly buffer _RestShape { float restShape[]; };

uniform int _SegmentCount;

// How far a rest shape that has been scaled about the centre point by point is scaled at each point, evened
// out along the strand by `_RestSmoothing`, so that it pulls the hair into long, low waves and not into a
// zigzag from one point to the next. A strand follows the scaling of its clump's leader, as far as its own
// is scaled, so that the hair of a clump waves together and a combed strand lies smooth. Near the root the
// scaling fades out, so that no strand stands up from the scalp, and past the ends it stays as it is there.
// A window of nine slides along the strand.
struct RestRadii {
  int first;
  int count;
  int leadFirst;
  int leadCount;
  float lead[9];  // The leader's scaling, at the points from `point` - 4 to `point` + 4.
  float own[9];
  int point;
};

float ScaleAt(int first, int count, int point) {
  int index = first + clamp(point < 0 ? -point : point, 0, count - 1);
  float made = restShape[index];
  return made > 1e-6 ? length(Load(segments[index].initialLocalPos)) / made : 1.0;
}

RestRadii StartRestRadii(int strand) {
  RestRadii radii;
  radii.first = strands[strand].firstSegmentIndex;
  radii.count = strands[strand].nbSegments;
  int leader = int(restShape[_SegmentCount + strand]);
  radii.leadFirst = strands[leader].firstSegmentIndex;
  radii.leadCount = strands[leader].nbSegments;
  radii.point = 0;
  for (int k = 0; k < 9; ++k) {
    radii.lead[k] = ScaleAt(radii.leadFirst, radii.leadCount, k - 4);
    radii.own[k] = ScaleAt(radii.first, radii.count, k - 4);
  }
  return radii;
}

void Advance(inout RestRadii radii) {
  for (int k = 0; k < 8; ++k) {
    radii.lead[k] = radii.lead[k + 1];
    radii.own[k] = radii.own[k + 1];
  }
  radii.point += 1;
  radii.lead[8] = ScaleAt(radii.leadFirst, radii.leadCount, radii.point + 4);
  radii.own[8] = ScaleAt(radii.first, radii.count, radii.point + 4);
}

// Where the current point rests, in the world, from its rest position in the scalp's space.
vec3 SmoothedRest(RestRadii radii, vec3 local, float rate) {
  float lead = kSmoothingWeights[0] * radii.lead[4];
  float leadSpread = kSmoothingWeights[0] * abs(radii.lead[4] - 1.0);
  float ownSpread = kSmoothingWeights[0] * abs(radii.own[4] - 1.0);
  for (int k = 1; k <= 4; ++k) {
    float w = kSmoothingWeights[k];
    lead += w * (radii.lead[4 - k] + radii.lead[4 + k]);
    leadSpread += w * (abs(radii.lead[4 - k] - 1.0) + abs(radii.lead[4 + k] - 1.0));
    ownSpread += w * (abs(radii.own[4 - k] - 1.0) + abs(radii.own[4 + k] - 1.0));
  }
  // Near the root the hair keeps to the scalp, and the waves grow down the length.
  float scaled = 1.0 + (lead - 1.0) * clamp(ownSpread / max(leadSpread, 1e-4), 0.0, 1.0) * smoothstep(0.0, 0.3, rate);
  float own = max(radii.own[4], 1e-6);
  return (_ScalpTransform * vec4(local * mix(1.0, scaled / own, _RestSmoothing), 1.0)).xyz;
}

#ifdef KERNEL_PhysicStep
uniform float _Gravity;
uniform float _Drag;
uniform float _LocalStiffness;
uniform float _GlobalStiffnessStart;
uniform float _GlobalStiffnessEnd;
uniform int _StiffnessIterationCount;
uniform float _DeltaTime;
uniform vec4 _Force;
uniform vec4 _Center;

const float kCollapsedLength = 0.001;
const float kTiny = 1e-6;

vec3 DirectionOr(vec3 v, vec3 otherwise) {
  float squared = dot(v, v);
  return squared > kTiny * kTiny ? v * inversesqrt(squared) : otherwise;
}

// The share of the way to its rest position that a point goes in one step.
float Hold(float rate) {
  float span = max(_GlobalStiffnessEnd - _GlobalStiffnessStart, kTiny);
  float hold = clamp((_GlobalStiffnessEnd - rate) / span, 0.0, 1.0);
  return hold * hold * hold;
}

// Hair lies on a dome above the scalp's centre and hangs as a column below it.
void Shade(int index, vec3 position, vec3 tangent, bool ends) {
  vec3 outward = position - _Center.xyz;
  outward.y = max(outward.y, 0.0);
  shading[index].pos = Store(position);
  shading[index].tangent = Store(tangent);
  shading[index].up = Store(ends ? vec3(0.0) : DirectionOr(outward, vec3(0.0, 1.0, 0.0)));
}

void main() {
  int strand = int(gl_GlobalInvocationID.x);
  if (strand >= _StrandCount) return;
  int first = strands[strand].firstSegmentIndex;
  int count = strands[strand].nbSegments;
  int end = first + count;

  // Locks catch the wind unequally, so that the hair ripples and does not swing as a board.
  float exposure = 1.0 + 0.45 * sin(strands[strand].angle * 0.21) + 0.2 * sin(float(strand));
  vec3 push = (vec3(0.0, _Gravity, 0.0) + _Force.xyz * exposure) * (_DeltaTime * _DeltaTime);
  float straightening = 1.0 - pow(max(1.0 - _LocalStiffness, kTiny), float(_StiffnessIterationCount));

  bool smoothing = _RestSmoothing > 0.0 && count >= 3;
  RestRadii radii;
  if (smoothing) radii = StartRestRadii(strand);
  vec3 parentRest = RestPosition(first);
  if (smoothing) parentRest = SmoothedRest(radii, Load(segments[first].initialLocalPos), 0.0);
  vec3 parent = parentRest;
  vec3 parentDirection = vec3(0.0);
  float parentLength = segments[first].restLength;
  segments[first].previousPos = segments[first].pos;
  segments[first].pos = Store(parent);

  for (int i = first + 1; i < end; ++i) {
    vec3 local = Load(segments[i].initialLocalPos);
    vec3 rest = (_ScalpTransform * vec4(local, 1.0)).xyz;
    vec3 before = Load(segments[i].pos);
    vec3 restSpan = rest - parentRest;
    bool collapsed = dot(restSpan, restSpan) < 2.0 * kCollapsedLength * kCollapsedLength;
    if (smoothing) {
      Advance(radii);
      if (!collapsed) rest = SmoothedRest(radii, local, segments[i].rate);
      restSpan = rest - parentRest;
    }

    vec3 position = before + (before - Load(segments[i].previousPos)) * (1.0 - _Drag) + push;
    position = mix(position, parent + restSpan, straightening);
    position = mix(position, rest, Hold(segments[i].rate));
    vec3 direction = DirectionOr(collapsed ? parentDirection : position - parent, vec3(0.0, -1.0, 0.0));
    position = parent + direction * (collapsed ? min(parentLength, kCollapsedLength) : parentLength);
    if (segments[i].canMove == 0) position = rest;

    segments[i].previousPos = Store(before);
    segments[i].pos = Store(position);
    // What is drawn cuts each corner a little, so that a tangle curls and does not zigzag.
    vec3 rounding = i > first + 1 ? (direction - parentDirection) * (0.24 * parentLength) : vec3(0.0);
    Shade(i - 1, parent + rounding, DirectionOr(parentDirection + direction, direction), collapsed);
    parent = position;
    parentRest = rest;
    parentDirection = direction;
    parentLength = segments[i].restLength;
  }
  Shade(end - 1, parent, parentDirection, true);
}
#endif

#ifdef KERNEL_RenderingStep
// Between two steps a strand goes along with its root.
void main() {
  int strand = int(gl_GlobalInvocationID.x);
  if (strand >= _StrandCount) return;
  int first = strands[strand].firstSegmentIndex;
  int count = strands[strand].nbSegments;
  int end = first + count;
  bool smoothing = _RestSmoothing > 0.0 && count >= 3;
  vec3 root = RestPosition(first);
  if (smoothing) root = SmoothedRest(StartRestRadii(strand), Load(segments[first].initialLocalPos), 0.0);
  vec3 shift = root - Load(shading[first].pos);
  for (int i = first; i < end; ++i) shading[i].pos = Store(Load(shading[i].pos) + shift);
}
#endif
