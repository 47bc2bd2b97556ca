// Colours strands. Both kernels go by the hair's rest shape, so sag and wind never change what scores.
#include "strand_kernel.glsl"

uniform vec4 _PaintedColor;
uniform vec4 _FixedPaintModeParams;  // xy: scalp angles of the hair that counts; z, w: the separator and its margin.
uniform float _ScalpHeight;
// The lines between the colours, from the crown down: their heights at her middle, how many there are, and
// their shape (x: the rise at her right edge, y: the rise at both edges), all in metres.
uniform vec4 _Separators;
uniform int _SeparatorCount;
uniform vec4 _BandLine;

const float kBandHalfWidth = 0.25;  // Where the hair ends to either side, in metres from her middle.

float RestHeight(int index) { return segments[index].initialLocalPos.y + _ScalpHeight; }

float LineAt(int line, float x) {
  float side = x / kBandHalfWidth;
  return _Separators[line] + _BandLine.x * side + _BandLine.y * side * side;
}

bool IsVisible(float angle) { return angle >= _FixedPaintModeParams.x && angle <= _FixedPaintModeParams.y; }

// From -0.5 to 0.5. It frays the edge of the colour.
float Chance(int strand) { return fract(float(strand) * 0.618034) - 0.5; }

#ifdef KERNEL_PaintStep
// The number of correct segments, and then the colour index of each segment.
layout(std430, binding = 3) buffer _SegmentColors { int colors[]; };

uniform int _PaintMode;
uniform int _SegmentColorsScore;  // Where the count is.
uniform int _PaintedColorIndex;
uniform vec4 _PaintBrushPos;     // The heights of the tool and of its painting point.
uniform vec4 _PaintBrushParams;  // The point's scalp angle and radius.
uniform vec4 _HairYPositions;    // x: the lowest path of the tool; y: the top of the hair.
uniform int _MaxPaintRange;      // Segments to either side of the point.
uniform int _SmallerPaintAtDistance;
uniform int _UseSprayCan;

const int kFullPainting = 2;
const float kHairRadius = 0.25;
const float kOmbre = 0.09;  // The height over which the tops of a dip-dye's strands are spread.
const float kSoak = 0.05;   // Below its top, the height over which a strand's dye thins out.
uniform vec4 _HairColor;    // Of a dip-dye: the hair's own colour, that the dye thins out into.

bool Reaches(vec2 offset, float segmentLength) {
  vec2 radii = vec2(_PaintBrushParams.y, min(_PaintBrushParams.y, float(_MaxPaintRange) * segmentLength));
  vec2 share = abs(offset) / radii;
  return (_SmallerPaintAtDistance != 0 ? length(share) : max(share.x, share.y)) <= 1.0;
}

// The colour wanted is the number of lines above the segment.
void Score(int index) {
  float height = RestHeight(index);
  float x = segments[index].initialLocalPos.x;
  int wanted = 0;
  float nearest = 1e9;
  for (int line = 0; line < _SeparatorCount; ++line) {
    float above = height - LineAt(line, x);
    wanted += int(above < 0.0);
    nearest = min(nearest, abs(above));
  }
  int change = int(_PaintedColorIndex == wanted) - int(colors[index + 1] == wanted);
  colors[index + 1] = _PaintedColorIndex;
  if (change != 0 && nearest >= _FixedPaintModeParams.w) atomicAdd(colors[_SegmentColorsScore], change);
}

// The camera is behind her. Paint goes right through the hair, so that nothing hidden is left to score.
void PaintFull(int strand, int first, int end) {
  float fray = Chance(strand) * (_UseSprayCan != 0 ? 0.03 : 0.01);
  vec2 point = vec2(-sin(radians(_PaintBrushParams.x)) * kHairRadius, _PaintBrushPos.y + fray);
  float segmentLength = segments[first].restLength;
  for (int i = first; i < end; ++i) {
    if (!Reaches(vec2(segments[i].initialLocalPos.x, RestHeight(i)) - point, segmentLength)) continue;
    shading[i].colorLerp = Store(_PaintedColor.rgb);
    Score(i);
  }
}

// Spray runs down to the tips; a brush colours only where it goes. The dye soaks up each strand from the ends
// and thins out into the hair's own colour toward its top; a pass never takes back dye that an earlier one
// left.
void PaintLower(int strand, int first, int end) {
  float aside = radians(strands[strand].angle - _PaintBrushParams.x) * kHairRadius;
  if (abs(aside) > _PaintBrushParams.y) return;
  float top = _PaintBrushPos.x + Chance(strand) * kOmbre;
  float segmentLength = segments[first].restLength;
  vec3 span = _PaintedColor.rgb - _HairColor.rgb;
  for (int i = first; i < end; ++i) {
    float height = RestHeight(i);
    bool reached = _UseSprayCan != 0 || Reaches(vec2(aside, height - _PaintBrushPos.y), segmentLength);
    float share = 1.0 - smoothstep(top - kSoak, top, height);
    if (!reached || share <= 0.0) continue;
    float had = clamp(dot(Load(shading[i].colorLerp) - _HairColor.rgb, span) / max(dot(span, span), 1e-6), 0.0, 1.0);
    if (share > had) shading[i].colorLerp = Store(mix(_HairColor.rgb, _PaintedColor.rgb, share));
  }
}

void main() {
  int strand = int(gl_GlobalInvocationID.x);
  if (strand >= _StrandCount) return;
  int first = strands[strand].firstSegmentIndex;
  int end = first + strands[strand].nbSegments;
  if (_PaintMode != kFullPainting) {
    PaintLower(strand, first, end);
  } else if (IsVisible(strands[strand].angle)) {
    PaintFull(strand, first, end);
  }
}
#endif

#ifdef KERNEL_LerpHairColorStep
uniform vec4 _BottomColor;
uniform vec4 _MiddleColors[2];  // Between the top and the bottom colour, from the top down.
uniform float _LerpModifier;

vec3 BandColor(int band) {
  if (band == 0) return _PaintedColor.rgb;
  return band == _SeparatorCount ? _BottomColor.rgb : _MiddleColors[band - 1].rgb;
}

void main() {
  int strand = int(gl_GlobalInvocationID.x);
  if (strand >= _StrandCount || !IsVisible(strands[strand].angle)) return;
  int first = strands[strand].firstSegmentIndex;
  int end = first + strands[strand].nbSegments;
  float margin = _FixedPaintModeParams.w;
  for (int i = first; i < end; ++i) {
    float height = RestHeight(i) + Chance(strand) * margin;
    vec3 finished = BandColor(0);
    for (int line = 0; line < _SeparatorCount; ++line) {
      float upper = smoothstep(-margin / 2.0, margin / 2.0, height - LineAt(line, segments[i].initialLocalPos.x));
      finished = mix(BandColor(line + 1), finished, upper);
    }
    shading[i].colorLerp = Store(mix(Load(shading[i].colorLerp), finished, _LerpModifier));
  }
}
#endif
