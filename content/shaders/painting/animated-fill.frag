// Fills the touched region inside a circle that grows until, at the last frame, it covers any canvas.
#include "mask.glsl"

uniform vec4 _ControlColor;
uniform vec2 _PaintUV;
uniform float _CurrentFrame;

const float kLastFrame = 60.0;

void main() {
    vec2 canvas = vec2(textureSize(_MainTex, 0));
    float progress = (_CurrentFrame + 1.0) / (kLastFrame + 1.0);
    // Slow at first, so that it can be seen to spread in a small region too.
    float radius = (length(canvas) + 1.0) * mix(progress, progress * progress * progress, 0.85);
    float reached = clamp(radius - length((vUv - _PaintUV) * canvas), 0.0, 1.0);
    fragColor = mix(MainTexel(vUv), vec4(_ControlColor.rgb, 1.0), reached * _ControlColor.a * Allowed(vUv));
}
