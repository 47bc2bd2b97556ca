// The inputs of a vertex shader that draws a Mesh.
#include "frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aOcclusion;
layout(location = 4) in vec2 aUv;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 _BaseColor;
uniform vec4 _BaseMap_ST;

#ifdef INSTANCED
layout(location = 5) in mat4 aInstanceMatrix;
layout(location = 9) in vec4 aInstanceColor;
#else
const mat4 aInstanceMatrix = mat4(1.0);
const vec4 aInstanceColor = vec4(1.0);
#endif

vec3 WorldPosition() { return (uModel * (aInstanceMatrix * vec4(aPosition, 1.0))).xyz; }
vec3 WorldNormal() { return normalize(uNormalMatrix * (mat3(aInstanceMatrix) * aNormal)); }
vec4 TintedColor() { return aColor * aInstanceColor * _BaseColor; }
vec2 TiledUv() { return aUv * _BaseMap_ST.xy + _BaseMap_ST.zw; }
