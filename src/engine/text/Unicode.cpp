/*
 * Converts between UTF-8 and code points, and builds cutting, reversing, case mapping and
 * white-space tests on that. The text operations decode, work on whole code points and, where they
 * answer text, encode again, so they cannot split a character's bytes. Malformed input does not
 * fail: it decodes to U+FFFD, and so comes back changed from a round trip.
 */
#include "engine/text/Unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace ringlets {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The smallest code point that needs 1, 2, 3 and 4 bytes.
constexpr char32_t kSmallestOfLength[] = {0, 0x80, 0x800, 0x10000};

/// Removes the first character from `text` and answers it.
char32_t TakeCodePoint(std::string_view& text) {
    // `text` must not be empty. Only the lead byte is removed until the whole sequence has proved
    // valid, so after an error decoding resumes at the very next byte: C3 41 gives U+FFFD and then
    // `A`.
    const auto lead = static_cast<std::uint8_t>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading ones of the lead byte count the whole sequence. A stray continuation byte has a
    // single one, which makes this 0 and is rejected below.
    const auto following = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (following < 1 || following > 3 || following > text.size()) return kReplacement;
    // The mask keeps the lead byte's payload: for C3 A9 it leaves 3, and 3 << 6 | 0x29 is 0xE9.
    char32_t value = lead & (0x3F >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        value = value << 6 | (byte & 0x3F);
    }
    const bool isSurrogate = value >= 0xD800 && value <= 0xDFFF;
    // The first test rejects overlong forms, such as C0 80 for zero.
    if (value < kSmallestOfLength[following] || value > kLastCodePoint || isSurrogate) return kReplacement;
    text.remove_prefix(following);
    return value;
}

/// Capitals from `first` to `last`, every `stride`, whose small letters lie `distance` further on.
struct CaseRange {
    // Stride 2 is for alphabets where capitals and small letters alternate, as 0x100 and 0x101 do.
    int first, last, stride, distance;

    bool HasCapital(int letter) const {
        return letter >= first && letter <= last && (letter - first) % stride == 0;
    }
};

constexpr CaseRange kCaseRanges[] = {
    {0x41, 0x5A, 1, 32},   {0xC0, 0xD6, 1, 32},   {0xD8, 0xDE, 1, 32},   {0x100, 0x12E, 2, 1},
    {0x132, 0x136, 2, 1},  {0x139, 0x147, 2, 1},  {0x14A, 0x176, 2, 1},  {0x178, 0x178, 1, -121},
    {0x179, 0x17D, 2, 1},  {0x386, 0x386, 1, 38}, {0x388, 0x38A, 1, 37}, {0x38C, 0x38C, 1, 64},
    {0x38E, 0x38F, 1, 63}, {0x391, 0x3A1, 1, 32}, {0x3A3, 0x3AB, 1, 32}, {0x400, 0x40F, 1, 80},
    {0x410, 0x42F, 1, 32}, {0x48A, 0x4BE, 2, 1},
};

char32_t Capital(char32_t letter) {
    // No range leads to the final sigma, because `Small` turns Σ into σ.
    if (letter == U'ς') return U'Σ';
    for (const CaseRange& range : kCaseRanges) {
        // Steps back by the distance and asks whether a capital lies there: 0x61 - 32 is 0x41.
        // Signed numbers let this go below zero, and allow the negative distance that takes 0xFF
        // to 0x178.
        if (range.HasCapital(static_cast<int>(letter) - range.distance)) return letter - range.distance;
    }
    return letter;
}

char32_t Small(char32_t letter) {
    for (const CaseRange& range : kCaseRanges) {
        if (range.HasCapital(static_cast<int>(letter))) return letter + range.distance;
    }
    return letter;
}

// One code point maps to one, so a letter such as ß, whose capital form is two letters, stays as
// it is.
std::string MapCodePoints(std::string_view text, char32_t (*map)(char32_t)) {
    std::u32string codePoints = DecodeUtf8(text);
    std::ranges::transform(codePoints, codePoints.begin(), map);
    return EncodeUtf8(codePoints);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codePoints;
    while (!text.empty()) codePoints += TakeCodePoint(text);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr std::uint8_t kLeadMarks[] = {0, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t codePoint : codePoints) {
        // Ends at 0 at the latest, since no code point is below the first entry. 0x20AC needs two
        // following bytes and becomes E2 82 AC.
        int following = 3;
        while (codePoint < kSmallestOfLength[following]) --following;
        text += static_cast<char>(kLeadMarks[following] | codePoint >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F));
    }
    return text;
}

std::string FirstCodePoints(std::string_view text, std::size_t count) {
    // A count beyond the end gives the whole text.
    return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

std::string ReverseCodePoints(std::string_view text) {
    std::u32string codePoints = DecodeUtf8(text);
    std::ranges::reverse(codePoints);
    return EncodeUtf8(codePoints);
}

std::string UpperCase(std::string_view text) {
    return MapCodePoints(text, Capital);
}
std::string LowerCase(std::string_view text) {
    return MapCodePoints(text, Small);
}

bool IsWhiteSpace(char32_t codePoint) {
    // Line breaks and no-break spaces are included, so a caller that breaks lines has to tell
    // those apart itself.
    constexpr std::u32string_view kSpaces = U" \t\n\v\f\r\x85\u00A0\u1680\u2028\u2029\u202F\u205F\u3000";
    return kSpaces.find(codePoint) != kSpaces.npos || (codePoint >= 0x2000 && codePoint <= 0x200A);
}

bool IsBlank(std::string_view text) {
    // True for an empty text as well.
    return std::ranges::all_of(DecodeUtf8(text), IsWhiteSpace);
}

}  // namespace ringlets
