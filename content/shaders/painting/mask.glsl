// The regions of the line art. A region's identifier, over 255, is the sum of a mask pixel's channels.
uniform sampler2D _MaskTex;
uniform float _IDMaskMin;
uniform float _IDMaskMax;

#ifdef ORIGINAL_MASK
uniform vec2 _ScreenSize;
uniform vec2 _OriginMaskImage;
uniform vec2 _MaskCenterInPixel;

float RegionAt(vec2 canvasUv) {
    vec2 uv = (canvasUv * _ScreenSize - _OriginMaskImage) / (2.0 * (_MaskCenterInPixel - _OriginMaskImage));
    const float outside = 1.0 / 255.0;
    return uv == clamp(uv, 0.0, 1.0) ? dot(textureLod(_MaskTex, uv, 0.0).rgb, vec3(1.0)) : outside;
}
#else
float RegionAt(vec2 canvasUv) {
    return dot(textureLod(_MaskTex, canvasUv, 0.0).rgb, vec3(1.0));
}
#endif

const float kHalfAnId = 0.5 / 255.0;

// 1 where this touch may paint, else 0.
float Allowed(vec2 canvasUv) {
    float region = RegionAt(canvasUv);
    return step(_IDMaskMin, region) * step(region, _IDMaskMax);
}
