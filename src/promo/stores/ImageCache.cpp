/*
 * Keeps pictures from the web as files in the cache folder and turns them into sprites. FileOf
 * maps an address to its file for Has, Read and Download alike, so addresses with the same last
 * part, whatever its case, share one file. A picture has to decode both to be saved and to count
 * as present.
 */
#include "promo/stores/ImageCache.h"

#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "promo/stores/ThreadingJob.h"
#include "promo/stores/WebService.h"

namespace ringlets::ImageCache {

namespace {

constexpr float kPixelsPerUnit = 40;
constexpr int kMipmapCount = 2;  // icons are shown much smaller than they come
constexpr std::string_view kPlaceholderAtlas = "FakeTovarinePlusStore";

std::string_view LastSegment(std::string_view url) {
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole text is returned.
    return url.substr(url.rfind('/') + 1);
}

// Read raw: the file store would take a name with ".bytes" in it for an archive.
std::optional<Image> Decoded(std::string_view imageUrl) {
    const std::optional<Path> file = FileOf(imageUrl);
    const std::optional<Bytes> bytes = file ? Files::Read(*file) : std::nullopt;
    return bytes ? Image::Decode(*bytes) : std::nullopt;
}

}  // namespace

std::optional<Path> FileOf(std::string_view imageUrl) {
    const std::string name = AsciiLower(LastSegment(imageUrl));
    // The name is joined to a folder, so it must be a single part; a backslash separates parts on
    // Windows.
    const bool isPlain = name.find('\\') == name.npos && name.find('\0') == name.npos;
    if (!isPlain || name.empty() || name == "." || name == "..") return std::nullopt;
    return Path{TheFiles().CacheFolder()} / name;
}

bool Has(std::string_view imageUrl) {
    return Decoded(imageUrl).has_value();
}

std::shared_ptr<Sprite> Read(std::string_view imageUrl) {
    std::optional<Image> image = Decoded(imageUrl);
    if (!image) return nullptr;
    const auto texture = Texture::Create(std::move(*image));
    texture->mipmapCount = kMipmapCount;
    return Sprite::Create(texture, {0.5f, 0.5f}, kPixelsPerUnit);
}

Routine Download(std::string imageUrl) {
    const std::optional<Path> file = FileOf(imageUrl);
    if (!file) co_return;
    const HttpResponse response = co_await WebService::Send(HttpRequest::Get(imageUrl));
    if (!response.IsSuccess()) co_return;
    // Decoded before saving, so that a reply that is no picture does not replace a good file.
    const std::optional<Image> image = Image::Decode(ToBytes(response.body));
    if (!image) co_return;

    // FileOf has lowered the name, so "A.JPG" also matches here; other extensions get PNG data.
    SaveImageOnFile job{*file, file->extension() == ".jpg" ? image->EncodeJpeg() : image->EncodePng()};
    job.Start();
    // `job` lives in this routine, and its destructor would drop a write that has not begun.
    co_await job.WaitForComplete();
}

std::shared_ptr<Sprite> Placeholder(std::string_view imageUrl) {
    const std::string_view name = LastSegment(imageUrl);
    const auto atlas = SpriteAtlas::Load(kPlaceholderAtlas);
    // Without a dot rfind gives npos and the name stays whole.
    return atlas ? atlas->GetSprite(name.substr(0, name.rfind('.'))) : nullptr;
}

}  // namespace ringlets::ImageCache
