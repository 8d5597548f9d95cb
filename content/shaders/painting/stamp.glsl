// One stamp of a brush. It is blended onto a copy of the canvas, so the stamps of a segment add up.
#include "mask.glsl"

uniform sampler2D _BgTex;
uniform sampler2D _RainbowTex;
uniform sampler2D _GlitterTex;
uniform sampler2D _BrushTex;  // alpha is the shape; its colour shades the paint
uniform vec2 _BrushRotate;
uniform float _BrushWeight;
uniform float _HSVBlendRatio;
uniform vec4 _ControlColor;
uniform bool _IsEraser;

vec3 ToHsv(vec3 rgb) {
    float value = max(rgb.r, max(rgb.g, rgb.b));
    float chroma = value - min(rgb.r, min(rgb.g, rgb.b));
    vec3 lead = (rgb.gbr - rgb.brg) / max(chroma, 1e-5) + vec3(0.0, 2.0, 4.0);
    float hue = value == rgb.r ? lead.r : value == rgb.g ? lead.g : lead.b;
    return vec3(fract(hue / 6.0), chroma / max(value, 1e-5), value);
}

vec3 ToRgb(vec3 hsv) {
    vec3 pure = clamp(abs(fract(hsv.x + vec3(0.0, 2.0, 1.0) / 3.0) * 6.0 - 3.0) - 1.0, 0.0, 1.0);
    return hsv.z * mix(vec3(1.0), pure, hsv.y);
}

// Paint on paint meets the shorter way round the colour wheel; on white paper it stays as it is.
vec3 MixedInHsv(vec3 under, vec3 paint) {
    vec3 from = ToHsv(under), to = ToHsv(paint);
    from.x = to.x + fract(from.x - to.x + 0.5) - 0.5;
    return ToRgb(mix(to, from, (1.0 - _HSVBlendRatio) * smoothstep(0.2, 0.4, from.y)));
}

vec4 Paint() {
#if defined(GLITTER)
    const float tilesInHeight = 5.0;
    vec2 canvas = vec2(textureSize(_BgTex, 0));
    vec4 paint = vec4(texture(_GlitterTex, vTargetUv * canvas / canvas.y * tilesInHeight).rgb, 1.0);
#elif defined(RAINBOW)
    vec4 paint = texture(_RainbowTex, vTargetUv);
#else
    vec4 paint = _ControlColor;
#endif
#ifdef HSV_BLEND
    paint.rgb = MixedInHsv(MainTexel(vTargetUv).rgb, paint.rgb);
#endif
    return _IsEraser ? texture(_BgTex, vTargetUv) : paint;
}

vec4 Stamp() {
    vec2 point = vUv - 0.5;
#ifdef ROTATE_BRUSH
    point = point * mat2(_BrushRotate.x, _BrushRotate.y, -_BrushRotate.y, _BrushRotate.x);
#endif
    vec4 paint = Paint();
    return texture(_BrushTex, point + 0.5) * vec4(paint.rgb, 1.0) * paint.a * _BrushWeight * Allowed(vTargetUv);
}
