// Moves running paint, with its timer, a little way down. It never crosses into another region.
#include "mask.glsl"
#include "drips.glsl"

uniform sampler2D _DripTimerTex;
uniform vec2 _PixelSize;  // a fifth of a pixel
uniform float _DeltaTime;

const float kSpeed = 0.06;  // canvas heights a second

void main() {
    // Whole pixels, so that nothing blurs however long it runs.
    float pixel = _PixelSize.y * 5.0;
    float fall = ceil(kSpeed * _DeltaTime / pixel - 0.4) * pixel;
    vec2 above = vUv + vec2(0.0, fall);
    float left = textureLod(_DripTimerTex, above, 0.0).r;
    bool runs = left > 0.0 && abs(RegionAt(above) - RegionAt(vUv)) < kHalfAnId;
    fragColor = MainTexel(runs ? above : vUv);
    timer = vec4(runs ? left - max(fall / kSpeed / kLongestRun, 1.0 / 255.0) : 0.0, 0.0, 0.0, 1.0);
}
