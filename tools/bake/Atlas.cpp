/*
 * Turns drawings into trimmed bitmaps and packs these into atlas pages with a JSON description.
 * DrawPicture is the slow half and keeps its results in the cache; PackAtlas then takes all the
 * pictures of a folder at once. Large pictures and textures become pages by themselves, while the
 * rest are placed tallest first on shared pages. A shared page learns its size only as it fills,
 * so its pixels and the entries of its sprites are made at the end, by Finish.
 */
#include "Atlas.h"

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

namespace ringlets::bake {

namespace {

using Json = nlohmann::json;

constexpr int kTrimMargin = 3;  // clear pixels left around a picture, which keep its edges smooth
constexpr int kPadding = 4;     // with kAlignment, keeps neighbours apart down to an eighth of the size
constexpr int kAlignment = 8;
constexpr int kPageWidth = 2048;
constexpr int kPageHeight = 1024;             // small pages let a scene load little more than it shows
constexpr int kLargePictureArea = 600 * 600;  // larger ones get a page of their own
constexpr int kCoverCell = 64;

/// The start of a cached picture; its pixels follow.
struct Trim {
    int left, bottom, fullWidth, fullHeight;
};

std::string DrawAndTrim(const Drawing& drawing, bool trims) {
    const Bitmap full = Rasterise(drawing.svg);
    const Area kept = trims ? full.Covered(kTrimMargin) : Area{0, 0, full.width, full.height};
    const Trim trim{kept.x, kept.y, full.width, full.height};
    // The Trim goes in as raw memory, ahead of the encoded pixels. DrawPicture reads the two back
    // in the same order.
    return std::string(reinterpret_cast<const char*>(&trim), sizeof trim) + EncodePixels(full.Cropped(kept));
}

/// Rectangles over all that shows of a large picture, so that its holes cost nothing to draw. None
/// when they would save little.
Json Cover(const Bitmap& bitmap) {
    Json cover = Json::array();
    // A picture under 256 pixels on either side gets no cover.
    if (std::min(bitmap.width, bitmap.height) < 4 * kCoverCell) return cover;
    std::size_t area = 0;
    for (int y = 0; y < bitmap.height; y += kCoverCell) {
        const auto shows = [&](int x) {
            // Each cell is tested with 4 pixels more on every side, so that a cell next to
            // something visible is drawn as well.
            constexpr int kSide = kCoverCell + 2 * kPadding;
            return x < bitmap.width && !bitmap.IsClear({x - kPadding, y - kPadding, kSide, kSide});
        };
        // Neighbouring cells that show join into one rectangle: if only the cells at 64 and 128
        // show, start is 64, x stops at 192 and the width is 128. The loop's own step then skips
        // the cell at 192, which is known to be clear.
        for (int x = 0; x < bitmap.width; x += kCoverCell) {
            const int start = x;
            while (shows(x)) x += kCoverCell;
            if (x == start) continue;
            const int width = std::min(x, bitmap.width) - start,
                      height = std::min(kCoverCell, bitmap.height - y);
            cover.push_back({start, y, width, height});
            area += width * height;
        }
    }
    // The rectangles must leave out more than a tenth of the picture. Of the 64 cells in one of
    // 512 by 512 pixels, 57 give a cover and 58 give none.
    return area * 10 < bitmap.pixels.size() * 9 ? cover : Json::array();
}

/// A sprite's entry: `rect`, `quad` and `border` in world units, `pixels` and `cover` in pixels.
Json Describe(const Picture& picture, const std::string& page, int x, int y) {
    const Drawing& drawing = picture.drawing;
    const auto units = [](auto... lengths) { return Json{(lengths / double{kDrawingPixelsPerUnit})...}; };
    // The size of one bitmap pixel in drawing pixels. A drawing 200 wide that was rasterised 400
    // wide has 0.5, so 30 trimmed columns move the quad by 15.
    const double pixelWidth = double{drawing.width} / picture.fullWidth;
    const double pixelHeight = double{drawing.height} / picture.fullHeight;
    const Json quad = units(drawing.left + picture.trimmedLeft * pixelWidth,
                            drawing.bottom + picture.trimmedBottom * pixelHeight,
                            picture.bitmap.width * pixelWidth, picture.bitmap.height * pixelHeight);
    // A picture from a sheet has its trimmed quad for a rect too. Others keep the whole drawing's,
    // so trimming does not change their stated size.
    return {{"page", page},
            {"pixels", {x, y, picture.bitmap.width, picture.bitmap.height}},
            {"quad", quad},
            {"rect",
             drawing.isInSheet ? quad : units(drawing.left, drawing.bottom, drawing.width, drawing.height)},
            {"border", std::apply(units, drawing.border)},
            {"opaque", picture.bitmap.IsOpaque()},
            {"cover", Cover(picture.bitmap)}};
}

// Adds padding on both sides and rounds up to the alignment: 100 becomes 112, and 50 becomes 64.
int Padded(int length) {
    return (length + 2 * kPadding + kAlignment - 1) / kAlignment * kAlignment;
}

bool NeedsOwnPage(const Picture& picture) {
    const Bitmap& bitmap = picture.bitmap;
    return picture.drawing.isTexture || bitmap.width * bitmap.height > kLargePictureArea ||
           Padded(bitmap.width) > kPageWidth || Padded(bitmap.height) > kPageHeight;
}

/// A page being filled: each picture goes to the lowest place on the skyline of those before it.
class Page {
public:
    // Returns false, with the page unchanged, when the picture does not fit. A picture of 100 by
    // 50 takes 14 columns and 64 rows: on an empty page the first lies at (4, 4) and a second of
    // that size at (116, 4).
    bool Add(const Picture& picture) {
        const int columns = Padded(picture.bitmap.width) / kAlignment, rows = Padded(picture.bitmap.height);
        auto best = skyline.begin();
        // Starting at the page's height makes the test below fail when no position is found.
        int floor = kPageHeight;
        for (auto column = skyline.begin(); skyline.end() - column >= columns; ++column) {
            // A picture rests on the highest column beneath it. Of equally low positions the
            // leftmost wins, as only a lower one replaces it.
            const int top = *std::max_element(column, column + columns);
            if (top < floor) std::tie(best, floor) = std::pair{column, top};
        }
        if (floor + rows > kPageHeight) return false;
        // Space enclosed below the picture is given up, since the skyline knows only the top of
        // each column.
        std::fill_n(best, columns, floor + rows);
        const int x = int(best - skyline.begin()) * kAlignment;
        // Only the address is kept, so the picture must stay where it is until Finish.
        places.push_back({&picture, x + kPadding, floor + kPadding});
        width = std::max(width, x + columns * kAlignment);
        height = std::max(height, floor + rows);
        return true;
    }

    /// The page's file. Describes its pictures in `sprites`.
    std::string Finish(const std::string& name, Json& sprites) const {
        Bitmap bitmap{width, height};
        for (const auto& [picture, x, y] : places) {
            bitmap.Paste(picture->bitmap, x, y, kPadding);
            sprites[picture->drawing.name] = Describe(*picture, name, x, y);
        }
        return EncodePixels(bitmap, {.isAtlasPage = true});
    }

private:
    struct Place {
        const Picture* picture;
        int x, y;
    };

    // The used height in pixels of each strip that is kAlignment wide, 256 strips in all.
    std::vector<int> skyline = std::vector<int>(kPageWidth / kAlignment);
    std::vector<Place> places;
    int width = 0, height = 0;
};

void AddToPages(std::vector<Page>& pages, const Picture& picture) {
    for (Page& page : pages) {
        if (page.Add(picture)) return;
    }
    // This cannot fail: NeedsOwnPage has already turned away what would not fit an empty page.
    pages.emplace_back().Add(picture);
}

}  // namespace

Picture DrawPicture(const Drawing& drawing, const Cache& cache) {
    const bool trims = !drawing.isTexture && (drawing.isInSheet || drawing.border == std::array<float, 4>{});
    // The cache finds a picture by this text alone. If DrawAndTrim comes to write different bytes,
    // the text must change as well, or older entries would still be read.
    const std::string recipe = (trims ? "trimmed picture 1\n" : "whole picture 1\n") + drawing.svg;
    const std::string bytes = cache.Get(recipe, [&] { return DrawAndTrim(drawing, trims); });
    // Cutting off the Trim first also checks the length, as substr throws if there are fewer bytes
    // than that.
    Bitmap bitmap = DecodePixels(std::string_view{bytes}.substr(sizeof(Trim)));
    Trim trim;
    std::memcpy(&trim, bytes.data(), sizeof trim);
    return {drawing, std::move(bitmap), trim.left, trim.bottom, trim.fullWidth, trim.fullHeight};
}

Outputs PackAtlas(const Path& folder, std::vector<Picture> pictures) {
    // Going from tall to short leaves fewer gaps under the skyline. The stable sort keeps equal
    // heights in the order given.
    std::stable_sort(pictures.begin(), pictures.end(),
                     [](const Picture& a, const Picture& b) { return a.bitmap.height > b.bitmap.height; });
    Outputs outputs;
    Json sprites = Json::object();
    std::vector<Page> pages;
    for (const Picture& picture : pictures) {
        const Drawing& drawing = picture.drawing;
        if (NeedsOwnPage(picture)) {
            outputs[folder / (drawing.name + ".pixels")] =
                EncodePixels(picture.bitmap, {.repeats = drawing.repeats});
            sprites[drawing.name] = Describe(picture, drawing.name, 0, 0);
        } else {
            AddToPages(pages, picture);
        }
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string name = "atlas." + std::to_string(i);
        outputs[folder / (name + ".pixels")] = pages[i].Finish(name, sprites);
    }
    // The JSON object sorts its keys, so the order of packing does not show in the order of the
    // entries.
    outputs[folder / "atlas.json"] = sprites.dump();
    return outputs;
}

}  // namespace ringlets::bake
