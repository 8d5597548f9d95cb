#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace ringlets {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color32 color;  // straight alpha
};

/// The triangles of one view in drawing order, with neighbours of equal state joined into batches.
/// Filling it needs no GPU and, once it has grown, no memory. It keeps plain pointers to what it is
/// given, so it must be drawn before anything else happens.
class DrawList {
public:
    struct Batch {
        const Material* material = nullptr;
        const PropertyBlock* overrides = nullptr;
        const Texture* texture = nullptr;  // null for plain white
        Blending blending = Blending::Alpha;
        std::optional<Rect> clip;  // the view spans -1..1
        std::uint32_t firstIndex = 0, indexCount = 0;
    };

    /// Empties the list. `viewProjection` takes world positions to the view's -1..1.
    void Begin(const Mat4& viewProjection);

    // The state of what is added from now on. Before a renderer's `Submit` it is the transform of the
    // renderer's object and the renderer's material, without clipping.
    void SetTransform(const Mat4& localToWorld);
    /// Null is the standard material. `overrides` hold over the material's values.
    void SetMaterial(const Material* material, const PropertyBlock* overrides = nullptr);
    /// Hides what lies outside an upright rectangle of the world.
    void SetClip(const std::optional<Rect>& worldRect);

    // Positions are local. A null texture means the material's, or else plain white.
    void AddSprite(const Sprite& sprite, const Color& color = kWhite);
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, const Color& color = kWhite);
    /// Three indices a triangle; one out of range hides them all.
    void AddTriangles(const Texture* texture, std::span<const Vertex> points, std::span<const int> triangles);
    void AddMesh(const Mesh& mesh, const Texture* texture = nullptr);

    /// Positions are in the view's -1..1.
    std::span<const Vertex> Vertices() const { return vertices.Used(); }
    std::span<const std::uint32_t> Indices() const { return indices.Used(); }
    std::span<const Batch> Batches() const { return batches; }

private:
    /// A list that grows without initialising again what earlier frames used.
    template <class T>
    struct Buffer {
        T* Append(std::size_t count) {
            if (size + count > storage.size()) storage.resize(2 * (size + count));
            return storage.data() + std::exchange(size, size + count);
        }
        std::span<const T> Used() const { return {storage.data(), size}; }

        std::vector<T> storage;
        std::size_t size = 0;
    };

    Vec2 ToView(Vec2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
    bool IsUpright() const { return xAxis.y == 0 && yAxis.x == 0; }
    Color32 Tinted(Color color) const;
    Color32 Tinted(Color32 color) const;
    void AddRect(const Texture* texture, const Rect& rect, const Rect& uv, Color32 color, Blending blending);
    void AddViewQuad(const Texture* texture, const std::array<Vertex, 4>& corners, Blending blending);
    /// Adds indices into the `vertexCount` vertices that are to follow; false when one is out of range.
    bool AddIndices(const Texture* texture, std::span<const int> triangles, std::size_t vertexCount,
                    Blending blending);

    Buffer<Vertex> vertices;
    Buffer<std::uint32_t> indices;
    std::vector<Batch> batches;

    Mat4 viewProjection{1};
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};  // local to view; views are orthographic, so z plays no part
    Batch state;
    Color tint = kWhite;
    bool isTinted = false;
    bool ignoresVertexAlpha = false;
};

}  // namespace ringlets
