// Hair strewn with little stars that twinkle. They lie on the lock, so they move with it.

#include "tint.glsl"

uniform float _Time;

const float kCellPixels = 52.0;  // of the texture, for one star

vec3 Random3(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yzz) * p.zyx);
}

void main() {
    vec4 hair = TintedLock(vUv);
    vec2 place = vUv * vec2(textureSize(_MainTex, 0)) / kCellPixels;
    vec3 random = Random3(floor(place) + 7.0);
    vec2 fromStar = abs(fract(place) - 0.5 - (random.xy - 0.5) * 0.3);

    // Neighbouring locks share their stars' places, so the place on screen sets them out of step.
    float twinkle = 0.5 + 0.5 * sin(_Time * 4.0 + random.z * 40.0 + dot(vTargetUv, vec2(31.0, 47.0)));
    float reach = mix(0.3, 0.72, twinkle * twinkle);
    float star = 1.0 - smoothstep(reach - 0.1, reach, sqrt(fromStar.x) + sqrt(fromStar.y));
    vec3 gleam = mix(vec3(1.0, 0.93, 0.6), vec3(1.0), random.x);
    fragColor = vec4(mix(hair.rgb, gleam * hair.a, star), hair.a);
}
