// Colours what belongs to no region: the lines.
#include "mask.glsl"

uniform vec4 _ControlColor;

void main() {
    fragColor = RegionAt(vUv) < kHalfAnId ? _ControlColor : MainTexel(vUv);
}
