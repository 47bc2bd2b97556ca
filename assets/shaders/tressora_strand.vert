// Projects the ribbons of hair that strand_ribbons.comp has laid and lit for this camera.
#include "frame.glsl"

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aShine;

#ifndef DEPTH_ONLY
centroid out vec4 vColor;  // w: the side of the ribbon, from -1 to 1.
centroid out vec4 vShine;  // w: how far the point is from the middle of the highlight, in its half-widths.
#endif

void main() {
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
#ifndef DEPTH_ONLY
  vColor = aColor;
  vShine = aShine;
#endif
}
