// A stamp of wet paint: in some columns of the canvas, it is given time to run.
#include "stamp.glsl"
#include "drips.glsl"

uniform float _BrushViscosity;
uniform float _DripDuration;

const float kColumnsInHeight = 46.0;
const float kTipSeconds = 0.11;  // how much less a drip's sides run, which rounds its tip

float Noise(float seed) {
    return fract(sin(seed * 12.9898 + 4.1) * 43758.5453);
}

float RunSeconds() {
    float columns = gl_FragCoord.x / float(textureSize(_BgTex, 0).y) * kColumnsInHeight;
    float column = floor(columns);
    float across = (fract(columns) - 0.5) / mix(0.16, 0.3, Noise(column + 0.5));
    float longest = _DripDuration * (1.0 - _BrushViscosity) * mix(0.15, 1.0, Noise(column));
    return abs(across) < 1.0 ? longest - kTipSeconds * (1.0 - sqrt(1.0 - across * across)) : 0.0;
}

void main() {
    fragColor = Stamp();
    // Only the solid middle runs: the soft edge would drag the paper's colour down.
    timer = vec4(RunSeconds() / kLongestRun, 0.0, 0.0, 1.0) * step(0.95 * _BrushWeight, fragColor.a);
}
