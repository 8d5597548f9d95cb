// A graphic with rounded corners.
uniform vec4 _halfSize;
uniform vec4 _r;        // radii: top left, top right, bottom right, bottom left
uniform vec4 _OuterUV;  // the graphic's least and greatest texture coordinates

void main() {
    vec2 point = ((vUv - _OuterUV.xy) / (_OuterUV.zw - _OuterUV.xy) * 2.0 - 1.0) * _halfSize.xy;
    vec2 radii = point.x < 0.0 ? _r.xw : _r.yz;
    float radius = min(point.y > 0.0 ? radii.x : radii.y, min(_halfSize.x, _halfSize.y));
    vec2 beyond = abs(point) - _halfSize.xy + radius;
    float outside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
    float pixel = max(length(dFdx(point)), 1e-5);
    fragColor = MainTexel(vUv) * vColor * clamp(0.5 - outside / pixel, 0.0, 1.0);
}
