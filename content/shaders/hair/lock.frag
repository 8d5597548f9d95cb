#include "tint.glsl"

void main() {
    fragColor = TintedLock(vUv);
}
