/*
 * Recognizes a small set of tags in decoded text and turns the text into characters with colours.
 * `RichTagLength` alone decides what counts as a tag, and `ParseRichText` steps through the text
 * by its answer, keeping the open colours on a stack. Lengths count code points, so the text must
 * be decoded first.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Strings.h"
#include "engine/text/Unicode.h"

namespace ringlets {

namespace {

constexpr std::size_t kLongestTag = 24;
constexpr std::string_view kColorTag = "color=";
constexpr std::string_view kPlainTags[] = {"br", "/color", "b", "/b", "i", "/i", "u", "/u"};
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#2f6bff"},   {"green", "#2fbf4f"},
    {"grey", "#808080"},  {"orange", "#ff9a1f"}, {"purple", "#a040d0"},
    {"red", "#ff4040"},   {"white", "#ffffff"},  {"yellow", "#ffe02f"},
};

/// What stands between the brackets, in lower case and without quotes.
std::string TagBody(std::u32string_view tag) {
    // Expects both brackets to be there. `<COLOR="Red">` gives `color=red`.
    return ReplaceAll(AsciiLower(EncodeUtf8(tag.substr(1, tag.size() - 2))), "\"", "");
}

std::optional<Color> ColorNamed(std::string_view name) {
    for (const auto& [known, hex] : kNamedColors) {
        if (known == name) return Color::FromHex(hex);
    }
    return Color::FromHex(name);
}

}  // namespace

std::size_t RichTagLength(std::u32string_view text) {
    if (!text.starts_with(U'<')) return 0;
    // The limit counts both brackets, and keeps a stray `<` from searching the whole text for its
    // end.
    const std::size_t end = text.substr(0, kLongestTag).find(U'>');
    if (end == text.npos) return 0;
    const std::string body = TagBody(text.substr(0, end + 1));
    // Any value after `color=` makes a tag, even one that names no known colour. The length is
    // that of the tag as written, with its quotes.
    return body.starts_with(kColorTag) || std::ranges::count(kPlainTags, body) > 0 ? end + 1 : 0;
}

std::vector<StyledCharacter> ParseRichText(std::u32string_view text) {
    std::vector<StyledCharacter> characters;
    // The bottom entry stands for no colour and is never popped, so `colors.back()` is valid even
    // after a surplus `</color>`.
    std::vector<std::optional<Color>> colors{std::nullopt};
    while (!text.empty()) {
        const std::size_t tagLength = RichTagLength(text);
        if (tagLength == 0) {
            characters.push_back({text.front(), colors.back()});
        } else if (const std::string body = TagBody(text.substr(0, tagLength)); body == "br") {
            characters.push_back({U'\n'});
        } else if (body.starts_with(kColorTag)) {
            // Each opening tag pushes an entry, so its closing tag restores the colour around it:
            // in `<color=red>a<color=blue>b</color>c`, the c is red again.
            colors.push_back(ColorNamed(body.substr(kColorTag.size())));
        } else if (body == "/color" && colors.size() > 1) {
            colors.pop_back();
        }
        // An ordinary character has a tag length of 0 and still has to be stepped over.
        text.remove_prefix(std::max<std::size_t>(tagLength, 1));
    }
    return characters;
}

}  // namespace ringlets
