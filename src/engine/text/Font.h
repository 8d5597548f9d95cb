#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Authored.h"

namespace ringlets {

class FontFace;

/// Faces to try in turn for each character: its own, then those of every font. A file is opened when
/// a character first needs it.
class Font final : public Asset {
public:
    /// The font of a text that names none.
    static const Font& Default();

    void Describe(Fields& fields) override;

    /// Null when no face has the character.
    const FontFace* FaceFor(char32_t codePoint) const;
    /// The characters of `text` that cannot be drawn.
    std::string MissingGlyphs(std::string_view text) const;

private:
    std::vector<std::string> faces;  // files in the data folder's "fonts"
};

}  // namespace ringlets
