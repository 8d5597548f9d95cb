/*
 * Turns sprites, quads and meshes into view-space vertices and indices on the CPU, and groups them
 * into batches that can each be drawn in one call. Begin sets the view and resets the state; the
 * setters then change the state that the following additions copy into their batch. Whatever is
 * added ends up in AddIndices, which opens a batch or extends the last one. Since only the last
 * batch can grow, the drawing order is kept.
 */
#include "engine/render/DrawList.h"

namespace ringlets {

namespace {

constexpr std::array<int, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// Different materials may still share a batch: with one shader they need equal keywords and equal
// property values.
bool ShadeAlike(const Material* a, const Material* b) {
    if (a == b) return true;
    const Shader* shader = a ? a->shader.get() : nullptr;
    if (shader != (b ? b->shader.get() : nullptr)) return false;
    // All that the standard shader takes from a material is in the batch or in the vertices.
    return !shader || (a->keywords == b->keywords && static_cast<const PropertyBlock&>(*a) == *b);
}

// Overrides are compared by address, so two blocks with equal values at different places still
// split the batch.
bool CanJoin(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.texture == b.texture && a.blending == b.blending && a.clip == b.clip &&
           a.overrides == b.overrides && ShadeAlike(a.material, b.material);
}

// Tests the box around the corners, so a turned quad just outside a corner of the view may still
// be kept. The alphas are or-ed together, which gives 0 only if all four are 0.
bool IsInvisible(const std::array<Vertex, 4>& corners) {
    Vec2 min = corners[0].position, max = min;
    int alpha = 0;
    for (const Vertex& corner : corners) {
        min = glm::min(min, corner.position);
        max = glm::max(max, corner.position);
        alpha |= corner.color.a;
    }
    return alpha == 0 || min.x >= 1 || min.y >= 1 || max.x <= -1 || max.y <= -1;
}

}  // namespace

void DrawList::Begin(const Mat4& newViewProjection) {
    // Only the counts go back to zero; the storage stays, so a list that has grown once needs no
    // new memory.
    vertices.size = indices.size = 0;
    batches.clear();
    viewProjection = newViewProjection;
    // SetTransform multiplies by the view, so the new matrix must be in place before it.
    SetTransform(Mat4{1});
    SetMaterial(nullptr);
    SetClip({});
}

void DrawList::SetTransform(const Mat4& localToWorld) {
    // Takes the x and y parts of the matrix's first, second and last columns. The third is left
    // out because local positions have no z.
    xAxis = viewProjection * localToWorld[0];
    yAxis = viewProjection * localToWorld[1];
    origin = viewProjection * localToWorld[3];
}

void DrawList::SetMaterial(const Material* material, const PropertyBlock* overrides) {
    state.material = material;
    state.overrides = overrides;
    // The main texture is settled here, overrides before material, so that batches can be compared
    // by it and the GPU need not look it up again.
    state.texture = overrides ? overrides->FindTexture(kMainTexProperty) : nullptr;
    if (material && !state.texture) state.texture = material->FindTexture(kMainTexProperty);
    state.blending = material ? material->blending : Blending::Alpha;
    tint = material ? material->Tint() : kWhite;
    ignoresVertexAlpha = material && material->ignoresVertexAlpha;
    // Lets byte colours pass through Tinted unchanged when there is nothing to apply.
    isTinted = ignoresVertexAlpha || tint != kWhite;
}

void DrawList::SetClip(const std::optional<Rect>& worldRect) {
    state.clip.reset();
    if (!worldRect) return;
    const Vec2 a = viewProjection * Vec4{worldRect->Min(), 0, 1};
    // A negative size counts as zero, which gives an empty clip that hides everything. Sorting the
    // two corners afterwards copes with a view that mirrors an axis.
    const Vec2 b = viewProjection * Vec4{worldRect->Min() + glm::max(worldRect->Size(), 0.0f), 0, 1};
    state.clip = Rect::Between(glm::min(a, b), glm::max(a, b));
}

void DrawList::AddSprite(const Sprite& sprite, const Color& color) {
    const Color32 bytes = Tinted(color);
    const bool isStandard = state.blending == Blending::Alpha && !(state.material && state.material->shader);
    // A fully opaque sprite needs no blending, as the result is the same without it. A tint that
    // brings the alpha below 255, or a shader of the material's own, rules this out.
    const bool hidesAll = sprite.isOpaque && bytes.a == 255 && isStandard;
    const Blending blending = hidesAll ? Blending::Replace : state.blending;
    // Turned pieces could leave cracks between them.
    if (sprite.cover.empty() || !IsUpright()) {
        return AddRect(sprite.texture.get(), sprite.quad, sprite.uv, bytes, blending);
    }
    for (const Rect& piece : sprite.cover) {
        const Rect uv = Rect::Between(sprite.UvAt(piece.Min()), sprite.UvAt(piece.Max()));
        AddRect(sprite.texture.get(), piece, uv, bytes, blending);
    }
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color) {
    AddRect(texture, rect, uv, Tinted(color), state.blending);
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> points,
                            std::span<const int> triangles) {
    // Must come before the vertices are appended, because it takes their present count as the
    // number of the first new one.
    if (!AddIndices(texture, triangles, points.size(), state.blending)) return;
    Vertex* added = vertices.Append(points.size());
    for (const Vertex& point : points) *added++ = {ToView(point.position), point.uv, Tinted(point.color)};
}

void DrawList::AddMesh(const Mesh& mesh, const Texture* texture) {
    const std::span points{mesh.vertices};
    const std::span uvs{mesh.uvs};
    const std::span colors{mesh.colors};
    // Nothing is appended for a fully transparent tint or for bad indices, so vertices and indices
    // stay in step.
    if (tint.a <= 0 || !AddIndices(texture, mesh.triangles, points.size(), state.blending)) return;
    Vertex* added = vertices.Append(points.size());
    Color color = kWhite;
    Color32 bytes = Tinted(color);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Neighbours mostly share their colour, and comparing is quicker than converting.
        const Color& next = i < colors.size() ? colors[i] : kWhite;
        // A mesh of 1000 vertices in one colour other than white converts twice: once for the
        // initial white and once here. Missing colours count as white, missing texture coordinates
        // as zero.
        if (next != color) bytes = Tinted(color = next);
        added[i] = {ToView(points[i]), i < uvs.size() ? uvs[i] : Vec2{0}, bytes};
    }
}

Color32 DrawList::Tinted(Color color) const {
    if (ignoresVertexAlpha) color.a = 1;
    return (color * tint).ToBytes();
}

Color32 DrawList::Tinted(Color32 color) const {
    return isTinted ? Tinted(Color::FromBytes(color)) : color;
}

void DrawList::AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color32 color,
                       Blending blending) {
    const auto corner = [&](Vec2 at) {
        return Vertex{ToView(rect.Min() + rect.Size() * at), uv.Min() + uv.Size() * at, color};
    };
    AddViewQuad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, blending);
}

void DrawList::AddViewQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Blending blending) {
    if (IsInvisible(corners)) return;
    // The result can be ignored, since the indices 0 to 3 fit the four corners.
    AddIndices(texture, kQuadTriangles, corners.size(), blending);
    std::ranges::copy(corners, vertices.Append(corners.size()));
}

bool DrawList::AddIndices(const Texture* texture, std::span<const int> triangles, std::size_t vertexCount,
                          Blending blending) {
    // Leftover indices that make no whole triangle are cut off: 7 become 6.
    const auto count = static_cast<std::uint32_t>(triangles.size() / 3 * 3);
    const auto firstVertex = static_cast<std::uint32_t>(vertices.size);
    Batch batch = state;
    batch.texture = texture ? texture : state.texture;
    batch.blending = blending;
    batch.firstIndex = static_cast<std::uint32_t>(indices.size);

    std::uint32_t* added = indices.Append(count);
    std::uint32_t highest = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // A negative index turns into a huge number, -1 into 4294967295, so the one check against
        // the highest catches it too.
        const auto index = static_cast<std::uint32_t>(triangles[i]);
        highest = std::max(highest, index);
        added[i] = firstVertex + index;
    }
    if (count == 0 || highest >= vertexCount) {
        // Takes the indices back before any batch has changed, so a refused addition leaves no
        // trace.
        indices.size = batch.firstIndex;
        return false;
    }
    if (batches.empty() || !CanJoin(batches.back(), batch)) batches.push_back(batch);
    // New indices directly follow those of the last batch, so a longer count is enough to include
    // them.
    batches.back().indexCount += count;
    return true;
}

}  // namespace ringlets
