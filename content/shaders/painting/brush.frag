#include "stamp.glsl"

void main() {
    fragColor = Stamp();
}
