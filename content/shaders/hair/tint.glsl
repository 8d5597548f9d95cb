// Dark colours are lifted, so that a deep red still reads as red; black stays.
vec3 Livened(vec3 color) {
    const float kLiftedBelow = 0.62, kLift = 0.55;
    float value = max(color.r, max(color.g, max(color.b, 0.004)));
    float saturation = 1.0 - min(color.r, min(color.g, color.b)) / value;
    float lift = kLift * smoothstep(0.3, 0.6, saturation) * smoothstep(0.05, 0.22, value);
    return color * (1.0 + lift * max(kLiftedBelow - value, 0.0) / value);
}

// Paints a grey lock in the vertex colour. Plain multiplying would turn yellow muddy and black flat,
// so shadows deepen the colour instead, and the shine lightens it. The vertex alpha is the share of
// light that water leaves the lock: the dry lock is painted, then darkened by it alone, so that wet hair
// of every colour is as much darker.
vec4 TintedLock(vec2 uv) {
    const float kBody = 0.92, kEdge = 0.6;  // greys of the texture
    const vec3 kDarkest = vec3(0.26, 0.17, 0.27);

    vec4 texel = MainTexel(uv);
    float grey = texel.g / max(texel.a, 0.004);
    float light = max(vColor.a, 0.004);
    vec3 color = Livened(vColor.rgb / light);
    color = max(color, kDarkest * (1.0 - max(color.r, max(color.g, color.b))));
    float shadow = clamp((kBody - grey) / (kBody - kEdge), 0.0, 1.4);
    float shine = max(grey - kBody, 0.0) / (1.0 - kBody);
    color = mix(color, color * (0.3 + 0.42 * color), shadow) + (1.0 - color) * 0.22 * shine;
    return vec4(color * light, 1.0) * texel.a;
}
