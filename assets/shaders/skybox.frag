#include "frame.glsl"

uniform vec4 _Top;
uniform vec4 _Horizon;
uniform vec4 _Bottom;
uniform vec2 _HalfExtent;  // Of the view, one unit ahead.

in vec2 vUv;
out vec4 fragColor;

void main() {
  vec2 offset = (vUv * 2.0 - 1.0) * _HalfExtent;
  float height = normalize(uCameraForward.xyz + uCameraRight.xyz * offset.x + uCameraUp.xyz * offset.y).y;
  // Long lenses see only a narrow band of sky, so the gradient is spent close to the horizon.
  float away = 1.0 - min(abs(height) * 2.5, 1.0);
  fragColor = mix(height > 0.0 ? _Top : _Bottom, _Horizon, away * away);
}
