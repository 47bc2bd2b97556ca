// Hair physics in one sweep from root to tip. Each point moves freely, is drawn toward the rest shape, and is
// then put at exactly its length from the point before it, so no strand ever stretches.
#include "strand_kernel.glsl"

uniform mat4 _ScalpTransform;

vec3 RestPosition(int index) { return (_ScalpTransform * vec4(Load(segments[index].initialLocalPos), 1.0)).xyz; }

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
  int end = first + strands[strand].nbSegments;

  // Locks catch the wind unequally, so that the hair ripples and does not swing as a board.
  float exposure = 1.0 + 0.45 * sin(strands[strand].angle * 0.21) + 0.2 * sin(float(strand));
  vec3 push = (vec3(0.0, _Gravity, 0.0) + _Force.xyz * exposure) * (_DeltaTime * _DeltaTime);
  float straightening = 1.0 - pow(max(1.0 - _LocalStiffness, kTiny), float(_StiffnessIterationCount));

  vec3 parentRest = RestPosition(first);
  vec3 parent = parentRest;
  vec3 parentDirection = vec3(0.0);
  float parentLength = segments[first].restLength;
  segments[first].previousPos = segments[first].pos;
  segments[first].pos = Store(parent);

  for (int i = first + 1; i < end; ++i) {
    vec3 rest = RestPosition(i);
    vec3 before = Load(segments[i].pos);
    vec3 restSpan = rest - parentRest;
    bool collapsed = dot(restSpan, restSpan) < 2.0 * kCollapsedLength * kCollapsedLength;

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
  int end = first + strands[strand].nbSegments;
  vec3 shift = RestPosition(first) - Load(shading[first].pos);
  for (int i = first; i < end; ++i) shading[i].pos = Store(Load(shading[i].pos) + shift);
}
#endif
