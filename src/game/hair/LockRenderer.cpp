/*
 * Builds the mesh that is drawn for a lock: a copy of the ribbon with its colours adjusted for
 * water, trimmed to where its texture shows. Submit makes the copy in a shared scratch mesh, so
 * the ribbon's own mesh stays as it was. A texture is measured when first met, and its silhouette
 * is kept in a shared map for other locks that wear it.
 */
#include "game/hair/LockRenderer.h"

#include <map>

#include "engine/core/AppState.h"

namespace ringlets {

namespace {

constexpr int kBlur = 3;  // texels by which filtering and mipmaps spread an edge
constexpr int kFaintestAlpha = 3;

struct Locks {
    /// Holding the textures keeps their addresses from being used again.
    std::map<std::shared_ptr<Texture>, LockRenderer::Silhouette> silhouettes;
    Mesh drawn;
};

LockRenderer::Silhouette SilhouetteOf(const Image& image) {
    constexpr int kLastPoint = kSkeletonPointCount - 1;
    LockRenderer::Silhouette silhouette;
    for (int point = 0; point <= kLastPoint; ++point) {
        // The window reaches to both neighbouring points, so that the straight edge between two
        // points clears everything visible in the columns between them.
        const int left = std::max((point - 1) * image.width / kLastPoint - kBlur, 0);
        const int right = std::min((point + 1) * image.width / kLastPoint + kBlur, image.width - 1);
        const auto isClear = [&](int y) {
            return std::all_of(&image.At(left, y), &image.At(right, y) + 1,
                               [](Color32 pixel) { return pixel.a < kFaintestAlpha; });
        };
        // With 64 rows and hair in rows 10 to 49, bottom stops at 10 and top at 50, giving 7/64
        // and 53/64 once the blur is added. The bound top - 1 leaves one row even where all is
        // clear.
        int bottom = 0, top = image.height;
        while (bottom < top - 1 && isClear(bottom)) ++bottom;
        while (bottom < top - 1 && isClear(top - 1)) --top;
        silhouette[point] =
            glm::clamp(Vec2{bottom - kBlur, top + kBlur} / static_cast<float>(image.height), 0.0f, 1.0f);
    }
    return silhouette;
}

/// A crimped ribbon shows only the middle of its texture, and is left as it is.
bool SpansWholeTexture(const Mesh& mesh) {
    constexpr std::size_t kVertexCount = 2 * std::size_t{kSkeletonPointCount};
    return mesh.vertices.size() == kVertexCount && mesh.uvs.size() == kVertexCount &&
           std::abs(mesh.uvs[1].y - mesh.uvs[0].y) == 1;
}

void Narrow(Mesh& ribbon, const LockRenderer::Silhouette& silhouette) {
    // Vertices and v move by the same share, so the texture stays in place: a pair at heights 0
    // and 2 with 0.25 to 0.75 shown ends at 0.5 and 1.5.
    const std::size_t lower = ribbon.uvs[0].y == 0 ? 0 : 1, upper = 1 - lower;
    Vec3* vertex = ribbon.vertices.data();
    Vec2* uv = ribbon.uvs.data();
    for (const Vec2 shown : silhouette) {
        const Vec3 edge = vertex[lower], across = vertex[upper] - edge;
        vertex[lower] = edge + across * shown.x;
        vertex[upper] = edge + across * shown.y;
        uv[lower].y = shown.x;
        uv[upper].y = shown.y;
        vertex += 2;
        uv += 2;
    }
}

}  // namespace

void LockRenderer::ShowWater(std::span<Color> colors, float light) {
    // The alpha that the colour cards' gradients give their tips is no lock's: hair does not fade out.
    constexpr float kLeastLight = 0.01f;
    // At light 0.5 a wet 0.3 becomes 0.6 with alpha 0.5; the lower limit avoids a division by 0.
    light = std::clamp(light, kLeastLight, 1.0f);
    for (Color& color : colors) color = (color * (1 / light)).WithAlpha(light);
}

void LockRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    if (!ribbon) ribbon = Owner().GetComponent<CustomLineRenderer>();
    Locks& locks = AppState<Locks>();
    locks.drawn = *mesh;
    ShowWater(locks.drawn.colors, ribbon ? ribbon->GetColorMultiplier() : 1);

    const Texture* texture = SharedMaterial() ? SharedMaterial()->FindTexture(kMainTexProperty) : nullptr;
    if (texture && SpansWholeTexture(*mesh)) {
        if (std::exchange(measuredTexture, texture) != texture) {
            const auto [entry, isNew] = locks.silhouettes.try_emplace(SharedMaterial()->MainTexture());
            if (isNew) entry->second = SilhouetteOf(texture->Pixels());
            // Map entries do not move when others are added, so this pointer stays good on later
            // frames.
            silhouette = &entry->second;
        }
        Narrow(locks.drawn, *silhouette);
    }
    list.AddMesh(locks.drawn);
}

}  // namespace ringlets
