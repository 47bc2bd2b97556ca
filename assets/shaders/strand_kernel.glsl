// The start of a kernel with one thread for each strand. HairSimulation::BindBuffers fills it in.
#include "strand_records.glsl"

layout(local_size_x = 64) in;

layout(std430, binding = 0) readonly buffer _Strands { Strand strands[]; };
layout(std430, binding = 1) buffer _Segments { Segment segments[]; };
layout(std430, binding = 2) buffer _SegmentsForShading { SegmentForShading shading[]; };

uniform int _StrandCount;
