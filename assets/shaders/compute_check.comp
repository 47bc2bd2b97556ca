// The smallest example of a compute shader, and the one that proves the round trip in the tests.
layout(local_size_x = 4) in;

layout(std430, binding = 0) buffer _Values { float values[]; };

uniform float _Factor;
uniform int _Step;

#ifdef KERNEL_Scale
void main() { values[gl_GlobalInvocationID.x] *= _Factor; }
#endif

#ifdef KERNEL_Raise
void main() { values[gl_GlobalInvocationID.x] += float(_Step); }
#endif
