// Bakes the sprites "portraits/<character>_OGGI" and "_CIRCO" by having the game itself draw them.

#include <cstdio>

#include "bake/Atlas.h"
#include "bake/Work.h"
#include "game/common/Constants.h"
#include "portraits/Studio.h"

namespace ringlets {
namespace {

namespace fs = std::filesystem;

/// Raise it when a change to the code should draw the portraits again.
constexpr const char* kVersion = "portraits 2\n";
/// The beginnings of the paths of all the sources that can show in a portrait.
constexpr std::array kInputs{"portraits.json",
                             "sorting-layers.json",
                             "art/paint.svg",
                             "art/accessories/",
                             "art/characters/",
                             "art/dresses/",
                             "art/hair/",
                             "assets/Characters/",
                             "hair/",
                             "materials/hair",
                             "rigs/characters/",
                             "shaders/hair/",
                             "templates/Accessories/",
                             "templates/Characters/",
                             "templates/ClothAssetBundle/",
                             "templates/Hair/",
                             "templates/PERSONAGGIO_"};
constexpr const char* kOutputFolder = "art/portraits";
// Side of the square that a portrait covers, in drawing units; Trimmed puts its middle at the
// origin. Raise kVersion along with a change here or to the margin, as an unchanged digest makes
// Run return before any trimming.
constexpr float kSide = 16 * kDrawingPixelsPerUnit;
constexpr int kTrimMargin = 3;  // pixels

// Digests each matching file by itself, then the list of relative paths and digests together, so a
// renamed, added or removed source changes the result as much as an edited one. The map sorts by
// path, which keeps the result independent of the order in which the folder is walked.
std::string DigestOfInputs(const Path& sourceFolder) {
    std::map<std::string, std::string> digests;
    for (const auto& entry : fs::recursive_directory_iterator{sourceFolder}) {
        const std::string source = entry.path().lexically_relative(sourceFolder);
        // Matches plain text at the start of the path: "materials/hair" has no closing slash and
        // so takes in every file whose path begins that way, while "hair/" does not match
        // "art/hair/".
        const auto isRead = [&](const char* input) { return source.starts_with(input); };
        if (entry.is_regular_file() && std::ranges::any_of(kInputs, isRead))
            digests[source] = bake::Digest(bake::ReadFile(entry));
    }
    return bake::Digest(kVersion + Json(digests).dump());
}

// Copies the channels as they are, so the encoded pixels stay premultiplied by alpha.
std::string Encoded(const Image& premultiplied) {
    bake::Bitmap bitmap{premultiplied.width, premultiplied.height};
    std::ranges::transform(premultiplied.pixels, bitmap.pixels.begin(), [](Color32 color) {
        return bake::Bitmap::Pixel{color.r, color.g, color.b, color.a};
    });
    return bake::EncodePixels(bitmap);
}

/// A texture of its own, so that a scene loads only the portraits that it shows.
bake::Picture Trimmed(const std::string& name, const bake::Bitmap& full) {
    const bake::Area kept = full.Covered(kTrimMargin);
    const bake::Drawing drawing{.name = name,
                                .left = -kSide / 2,
                                .bottom = -kSide / 2,
                                .width = kSide,
                                .height = kSide,
                                .isTexture = true};
    // The offset of the kept area and the full size go along with the cropped pixels, since the
    // crop alone no longer tells where it lay in the square.
    return {drawing, full.Cropped(kept), kept.x, kept.y, full.width, full.height};
}

// Draws two pictures for each sitting and one more at the end. The pictures keep the order of the
// sittings.
std::vector<bake::Picture> DrawAll(const Json& sittings, const std::string& digest) {
    const bake::Cache cache;
    // Starting the game is put off until a picture has to be made; from then on all the pictures
    // share this one studio.
    std::optional<Studio> openStudio;
    std::vector<bake::Picture> pictures;
    const auto add = [&](const std::string& name, const std::function<Image(Studio&)>& draw) {
        const auto make = [&] { return Encoded(draw(openStudio ? *openStudio : openStudio.emplace())); };
        // The key joins the digest of all inputs with the name, so a change to one source gives
        // every portrait a new key. What is stored is the full picture; trimming comes afterwards,
        // for cached and new pixels alike.
        const std::string pixels = bake::About(name, [&] { return cache.Get(digest + name, make); });
        pictures.push_back(Trimmed(name, bake::DecodePixels(pixels)));
    };
    for (const auto& sitting : sittings.items()) {
        const std::string& character = sitting.key();
        add(character + "_OGGI", [&](Studio& studio) { return studio.Everyday(character); });
        add(character + "_CIRCO", [&](Studio& studio) { return studio.Circus(character, sitting.value()); });
    }
    add(Concat(Constants::PREFAB_CHIRURGO, "_OGGI_xmas"),
        [](Studio& studio) { return studio.Everyday(Constants::PREFAB_CHIRURGO, Constants::XMAS_PATH); });
    return pictures;
}

void Run(const Path& sourceFolder, const Path& dataFolder) {
    const std::string digest = DigestOfInputs(sourceFolder);
    const Path stamp = dataFolder / kOutputFolder / ".drawn";
    // The stamp holds the digest of the last run that finished. If it matches, neither the
    // sittings are read nor the game started.
    if (fs::exists(stamp) && bake::ReadFile(stamp) == digest) return;

    // The last two arguments make a syntax error throw and let the file contain comments.
    const Json sittings = Json::parse(bake::ReadFile(sourceFolder / "portraits.json"), nullptr, true, true);
    for (const auto& [output, bytes] : bake::PackAtlas(kOutputFolder, DrawAll(sittings, digest)))
        bake::WriteFile(dataFolder / output, bytes);
    // Written last: if a portrait or an output fails, the old stamp stays and the next run tries
    // again.
    bake::WriteFile(stamp, digest);
}

}  // namespace
}  // namespace ringlets

// Returns 2 for a wrong number of arguments and 1 for a failure while baking, which includes a
// look that the studio rejects.
int main(int count, char** arguments) {
    if (count != 3) {
        std::fputs("usage: ringlets-portraits SOURCE_DIR DATA_DIR\n", stderr);
        return 2;
    }
    try {
        ringlets::Run(arguments[1], arguments[2]);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
