/*
 * Makes textures from baked files, from images in memory and as render targets, and keeps the
 * GPU's copies in step with them. Opening a baked file reads just its header; the pixels are
 * decompressed when `DrawnPixels` is called. `Holder` tells whether a GPU copy exists, and both
 * the destructor and `SetPixels` act on the GPU only if it does.
 */
#include "engine/render/Texture.h"

#include <zstd.h>

#include <fstream>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"
#include "engine/render/Gpu.h"
#include "engine/render/LoadOnce.h"
#include "engine/render/PixelFile.h"

namespace ringlets {

namespace {

constexpr int kAtlasMipmaps = 3;  // as many as the bake's padding allows

// The pool's own pointer counts as one user, so a texture with a use count of 1 is free.
struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> textures;
};

PixelFileHeader ReadHeader(const Path& path) {
    PixelFileHeader header;
    std::ifstream file{path, std::ios::binary};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    // A file shorter than the header fails the stream, so it is rejected here too.
    if (!file || header.magic != PixelFileHeader::kMagic || header.width <= 0 || header.height <= 0) {
        throw Error{Concat(path.string(), " is no baked texture")};
    }
    return header;
}

}  // namespace

std::shared_ptr<Texture> Texture::Load(std::string_view name) {
    return LoadOnce<Texture>(Concat("art/", name, ".pixels"), [name](const Path& path) {
        auto texture = std::make_shared<FileTexture>(path);
        texture->name = Path{name}.filename();
        return texture;
    });
}

std::shared_ptr<ImageTexture> Texture::Create(Image image) {
    return std::make_shared<ImageTexture>(std::move(image));
}

std::shared_ptr<ImageTexture> Texture::Decode(std::span<const std::uint8_t> bytes) {
    auto image = Image::Decode(bytes);
    if (!image) return nullptr;
    auto texture = Create(std::move(*image));
    // `Create` leaves this at 0, and it must be set before the first draw.
    texture->mipmapCount = kAllMipmaps;
    return texture;
}

Texture::~Texture() {
    // The derived part is already gone here, so `Drop` must not rely on the texture's virtual
    // methods.
    if (Gpu* gpu = Holder()) gpu->Drop(*this);
}

Gpu* Texture::Holder() const {
    return residence.gpu.Get();
}

// The base is initialised first, so it reads the size before the parameter is moved from.
ImageTexture::ImageTexture(Image image) : Texture{image.Size()}, image{std::move(image)} {
    if (Width() <= 0 || Height() <= 0) throw Error{"a texture needs at least one pixel"};
}

void ImageTexture::SetPixels(const Image& patch, IVec2 corner) {
    // The end is exclusive: a patch 4 wide at x = 6 just fits a width of 10.
    const IVec2 end = corner + patch.Size();
    if (corner.x < 0 || corner.y < 0 || end.x > Width() || end.y > Height()) {
        throw Error{Concat("the pixels do not fit into the texture \"", name, "\"")};
    }
    if (patch.pixels.empty()) return;
    // The patch and the image may differ in width, so each row is copied by itself.
    for (int y = 0; y < patch.height; ++y) {
        std::copy_n(&patch.At(0, y), patch.width, &image.At(corner.x, corner.y + y));
    }
    // Without a GPU copy nothing needs sending, as the first draw uploads the changed image whole.
    if (Gpu* gpu = Holder()) gpu->Patch(*this, Premultiplied(patch), corner);
}

std::shared_ptr<RenderTexture> RenderTexture::Temporary(IVec2 size) {
    auto& pool = AppState<TemporaryPool>().textures;
    // Taking the pointer by reference matters, since a copy would raise the count to 2.
    const auto isFree = [](const auto& texture) { return texture.use_count() == 1; };
    for (const auto& texture : pool) {
        if (isFree(texture) && texture->Size() == size) return texture;
    }
    // What is free has another size, which seems to be of no more use.
    std::erase_if(pool, isFree);
    // The returned copy of the pointer marks the texture as in use until the caller lets go.
    return pool.emplace_back(std::make_shared<RenderTexture>(size));
}

Image RenderTexture::Pixels() const {
    return Unpremultiplied(TheGpu().Read(*this));
}

void RenderTexture::Clear(Color color) {
    TheGpu().SetTargets(*this);
    TheGpu().Clear(color);
}

// The header is read before delegating because the base needs the size at construction.
FileTexture::FileTexture(const Path& path) : FileTexture{path, ReadHeader(path)} {}

FileTexture::FileTexture(const Path& path, const PixelFileHeader& header)
    : Texture{{header.width, header.height}}, path{path} {
    wrapMode = header.repeats ? WrapMode::Repeat : WrapMode::Clamp;
    mipmapCount = header.isAtlasPage ? kAtlasMipmaps : kAllMipmaps;
}

Image FileTexture::DrawnPixels() const {
    constexpr std::size_t kStart = sizeof(PixelFileHeader);
    const Bytes bytes = Files::Read(path).value_or(Bytes{});
    Image image{Size()};
    const std::size_t wanted = image.pixels.size() * sizeof(Color32);
    // An unreadable file counts as empty and fails the first test, which also keeps the index in
    // range. The decompressor returns the number of bytes written or an error code, so a short
    // result and an error both differ from `wanted`.
    if (bytes.size() <= kStart ||
        ZSTD_decompress(image.pixels.data(), wanted, &bytes[kStart], bytes.size() - kStart) != wanted) {
        throw Error{Concat(path.string(), " is damaged")};
    }
    return image;
}

}  // namespace ringlets
