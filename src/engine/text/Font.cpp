/*
 * Picks the font file that draws each character. A font's own faces are tried first, then the
 * common ones in the order of their table, and the first that has the character wins. Faces are
 * opened on demand and kept in one application-wide map that all fonts share, so a lookup can
 * throw when a file is missing.
 */
#include "engine/text/Font.h"

#include <map>

#include "engine/assets/DataFolders.h"
#include "engine/assets/Fields.h"
#include "engine/core/AppState.h"
#include "engine/core/Error.h"
#include "engine/text/FontFace.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

struct KnownFace {
    std::string_view file;
    float extraWeight = 0;  // ems
    /// Characters that it has but should leave to the next face.
    std::u32string_view passedOver;
};

/// cmake/Fonts.cmake copies these.
constexpr KnownFace kCommonFaces[] = {
    {"Quicksand-Bold.ttf", 0, U"π"},
    {"NotoSans-Bold.ttf"},
    {"NotoSansArabic-Bold.ttf"},
    {"wqy-microhei.ttc", 0.022f},
};

float ExtraWeightOf(std::string_view file) {
    const auto known = std::ranges::find(kCommonFaces, file, &KnownFace::file);
    return known == std::end(kCommonFaces) ? 0 : known->extraWeight;
}

// The map's nodes do not move when others are added, so the reference stays valid while the entry
// exists. A face that fails to open throws before an entry is made.
const FontFace& FaceOf(std::string_view file) {
    struct OpenFaces : std::map<std::string, FontFace, std::less<>> {};
    auto& open = AppState<OpenFaces>();
    if (const auto found = open.find(file); found != open.end()) return found->second;

    const auto path = TheData().Find(Concat("fonts/", file));
    if (!path) throw Error{Concat("The data folder lacks fonts/", file)};
    return open.try_emplace(std::string{file}, *path, ExtraWeightOf(file)).first->second;
}

}  // namespace

const Font& Font::Default() {
    return AppState<Font>();
}

void Font::Describe(Fields& fields) {
    fields("faces", faces);
}

const FontFace* Font::FaceFor(char32_t codePoint) const {
    for (const std::string& file : faces) {
        if (const FontFace& face = FaceOf(file); face.Has(codePoint)) return &face;
    }
    for (const KnownFace& known : kCommonFaces) {
        // This is tested before `FaceOf`, so a passed-over face is not opened for the character.
        // It holds only in this fallback: a font that lists Quicksand among its own faces still
        // takes π from it.
        if (known.passedOver.find(codePoint) != known.passedOver.npos) continue;
        if (const FontFace& face = FaceOf(known.file); face.Has(codePoint)) return &face;
    }
    return nullptr;
}

std::string Font::MissingGlyphs(std::string_view text) const {
    std::u32string missing = DecodeUtf8(text);
    // What remains keeps its order and its repeats.
    std::erase_if(missing,
                  [this](char32_t codePoint) { return IsWhiteSpace(codePoint) || FaceFor(codePoint); });
    return EncodeUtf8(missing);
}

}  // namespace ringlets
