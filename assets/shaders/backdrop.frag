#include "backdrop_surface.glsl"

void main() { fragColor = Shade(BaseColor()); }
