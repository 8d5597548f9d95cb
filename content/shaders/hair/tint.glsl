// Paints a grey lock in the vertex colour. Plain multiplying would turn yellow muddy and black flat,
// so shadows deepen the colour instead, and the shine lightens it.
vec4 TintedLock(vec2 uv) {
    const float kBody = 0.92, kEdge = 0.6;  // greys of the texture
    const vec3 kDarkest = vec3(0.26, 0.17, 0.27);

    vec4 texel = MainTexel(uv);
    float grey = texel.g / max(texel.a, 0.004);
    vec3 color = max(vColor.rgb, kDarkest * (1.0 - max(vColor.r, max(vColor.g, vColor.b))));
    float shadow = clamp((kBody - grey) / (kBody - kEdge), 0.0, 1.4);
    float shine = max(grey - kBody, 0.0) / (1.0 - kBody);
    color = mix(color, color * (0.3 + 0.42 * color), shadow) + (1.0 - color) * 0.22 * shine;
    return vec4(color, 1.0) * texel.a;
}
