#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFields.h"

namespace ringlets {

class Gpu;
class ImageTexture;
struct PixelFileHeader;

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Clamp, Repeat };

/// A picture that can be drawn. Making one is cheap: it reaches the GPU when it is first drawn.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// The texture baked from `art/<name>.svg` with `data-texture`, loaded once; null when there is none.
    static std::shared_ptr<Texture> Load(std::string_view name);
    static std::shared_ptr<ImageTexture> Create(Image image);
    /// The texture of a PNG or a JPEG; null when the bytes are neither.
    static std::shared_ptr<ImageTexture> Decode(std::span<const std::uint8_t> bytes);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    IVec2 Size() const { return size; }
    virtual Image Pixels() const = 0;

    std::string name;
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Clamp;
    /// How many halved copies keep it smooth when it is drawn small. Set it before the first draw.
    int mipmapCount = 0;

protected:
    static constexpr int kAllMipmaps = 16;

    explicit Texture(IVec2 size) : size{size} {}

    /// What to upload: premultiplied pixels.
    virtual Image DrawnPixels() const { return Premultiplied(Pixels()); }
    /// Whether `DrawnPixels` can be had again after the GPU's copy is dropped, and hold no memory meanwhile.
    virtual bool IsReloadable() const { return false; }
    /// The GPU, when it holds a copy.
    Gpu* Holder() const;

private:
    friend class Gpu;

    /// The GPU's copy.
    struct Residence {
        Ref<Gpu> gpu;
        unsigned id = 0;
        int levelCount = 0;
        FilterMode filterMode{};
        WrapMode wrapMode{};
        double lastDrawn = 0;  // real seconds
    };

    IVec2 size;
    mutable Residence residence;
};

/// A texture whose pixels are in memory and can be changed.
class ImageTexture final : public Texture {
public:
    explicit ImageTexture(Image image);

    Image Pixels() const override { return image; }
    /// Overwrites the pixels from `corner` on. The patch must fit.
    void SetPixels(const Image& patch, IVec2 corner = {0, 0});

private:
    Image image;
};

/// A texture that cameras and command buffers draw into. It starts transparent and has no depth.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(IVec2 size) : Texture{glm::max(size, 1)} {}

    /// One from a pool, with any contents. It returns there when the last pointer to it goes.
    static std::shared_ptr<RenderTexture> Temporary(IVec2 size);

    Image Pixels() const override;
    void Clear(Color color);

private:
    Image DrawnPixels() const override { return Image{Size()}; }
};

/// A baked texture. Its file is read when it is drawn, and again after it was long unused.
class FileTexture final : public Texture {
public:
    /// Throws when the file is no baked texture.
    explicit FileTexture(const std::filesystem::path& path);

    Image Pixels() const override { return Unpremultiplied(DrawnPixels()); }

private:
    FileTexture(const std::filesystem::path& path, const PixelFileHeader& header);

    Image DrawnPixels() const override;
    bool IsReloadable() const override { return true; }

    std::filesystem::path path;
};

}  // namespace ringlets
