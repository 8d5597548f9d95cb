/*
 * Turns a style's regions into the saved JSON of each strand: its three points, colours and look.
 * DressHair makes bare strands from a row's roots, then applies the style's `all` region and after
 * it the row's own, so that later regions overwrite earlier ones. Apply picks strands by their
 * share of the row, Dress sets their look and calls Shape for their curve, and SavedState writes
 * them out. Roots and tips are measured from the face's centre, but a strand's points from its own
 * root.
 */
#include "HairStyle.h"

#include <array>
#include <set>
#include <stdexcept>

#include "engine/core/Color.h"
#include "engine/core/Strings.h"
#include "game/hair/HairConstants.h"

namespace ringlets::bake {

namespace {

using Points = std::array<Vec2, 3>;  // from the root

constexpr float kLongestLink = 3;  // as long as hair grows

struct Strand {
    Vec2 root;
    Points points{};
    bool hasShape = false;
    Json look = Json::object();
    std::vector<Color> colors{kWhite};  // from root to tip
};

/// A region's keys that pass to its strands as they are.
const std::set<std::string> kLookKeys{"texture", "code", "shaved", "glitter", "wavy"};
// Keys that the code here reads by itself. A new key must be listed in one of the two sets, or
// Dress rejects the region.
const std::set<std::string> kOtherKeys{"span",   "clumps", "tip",    "length",  "direction",
                                       "turn",   "bend",   "flick",  "stagger", "gather",
                                       "mirror", "curl",   "colors", "shade"};

/// The value `t` of the way through evenly spaced keys.
template <class Keys, class Read>
auto Blend(const Keys& keys, float t, Read read) {
    // With three keys, t = 0.75 gives place 1.5, halfway between the second and the third. At t =
    // 1 `before` is the last key already, and `after` is held there too.
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const std::size_t after = std::min(before + 1, keys.size() - 1);
    return Lerp(read(keys.at(before)), read(keys.at(after)), place - static_cast<float>(before));
}

/// A region's number, which may be a list that runs across the region.
float Number(const Json& region, const char* key, float t, float fallback = 0) {
    if (!region.contains(key)) return fallback;
    const Json& value = region[key];
    return value.is_array() ? Blend(value, t, [](const Json& number) { return number.get<float>(); })
                            : value.get<float>();
}

Vec2 ReadPoint(const Json& point) {
    return {point.at(0).get<float>(), point.at(1).get<float>()};
}

Color ReadColor(const Json& text) {
    if (const auto color = Color::FromHex(text.get<std::string>())) return *color;
    throw std::runtime_error{text.dump() + " is no colour"};
}

/// Colours from root to tip, or several such lists that run across the region.
std::vector<Color> ReadColors(const Json& colors, float t) {
    std::vector<Color> result;
    for (int i = 0; i < kSkeletonPointCount; ++i) {
        const auto alongStrand = [i](const Json& list) {
            return Blend(list, i / (kSkeletonPointCount - 1.0f), ReadColor);
        };
        // If the first entry is itself a list, each list is blended along the strand first and the
        // results then across the region.
        result.push_back(colors.at(0).is_array() ? Blend(colors, t, alongStrand) : alongStrand(colors));
    }
    return result;
}

/// Three equal links, one long in all, that turn by `bend` degrees and the last by `flick` more.
Points Chain(float bend, float flick) {
    // A bend of 90 with a flick of 20 makes the links head 0, 45 and 110 degrees.
    const Vec2 link{1 / 3.0f, 0};
    const Vec2 second = link + Rotated(link, bend / 2);
    return {link, second, second + Rotated(link, bend + flick)};
}

/// Turns and stretches a chain until it ends at `tip`.
Points Reach(Points chain, Vec2 tip) {
    // Turn and stretch are both taken before the loop, which moves the chain's end. Scaling all
    // points alike keeps the links equal.
    const float turn = SignedAngle(chain.back(), tip);
    const float stretch = glm::length(tip) / glm::length(chain.back());
    for (Vec2& point : chain) point = Rotated(point, turn) * stretch;
    return chain;
}

/// Three equal links that end at `tip` heading as `leader` does, so that a clump's tips lie on each other.
Points Join(const Points& leader, Vec2 tip) {
    // The last link is fixed by the tip and the heading, so the first two must span the rest: a
    // chord of 2 * link * cos(halfTurn). As the rest depends on the link's length in turn, the
    // length is found by repetition. For a straight strand with its tip 3 away it runs 1.5, 0.75,
    // 1.125 and closes in on 1.
    constexpr int kRefinements = 12;
    const Vec2 heading = Normalized(leader[2] - leader[1]);
    const float halfTurn = SignedAngle(leader[0], leader[1] - leader[0]) / 2;
    float link = 0;
    for (int i = 0; i < kRefinements; ++i) {
        link = glm::length(tip - heading * link) / (2 * std::cos(glm::radians(halfTurn)));
    }
    const Vec2 second = tip - heading * link;
    Points points{Rotated(Normalized(second), -halfTurn) * link, second, tip};
    // A link that is too long shrinks the whole strand, which keeps its form but no longer gets to
    // the tip: a link of 4 scales it by 0.75.
    for (Vec2& point : points) point *= std::min(1.0f, kLongestLink / link);
    return points;
}

Vec2 TipOfClump(const Json& region, float t, Vec2 root, const Points& chain) {
    if (region.contains("tip")) {
        const Json& tip = region["tip"];
        return tip.at(0).is_array() ? Blend(tip, t, ReadPoint) : ReadPoint(tip);
    }
    // Without a direction of its own the clump points away from the face's centre, and `turn` is
    // added to either.
    const float direction =
        Number(region, "direction", t, SignedAngle({1, 0}, root)) + Number(region, "turn", t);
    // The chain is one long along its links, so multiplying by the distance of its end makes
    // `length` count along the curve. A bent lock's tip is therefore nearer than `length`.
    return root + Rotated({Number(region, "length", t) * glm::length(chain.back()), 0}, direction);
}

// A lone item sits in the middle of a region's lists, at 0.5; three items sit at 0, 0.5 and 1.
float Share(std::size_t index, std::size_t count) {
    return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
}

/// The strands of a region, with their roots as its numbers see them: a mirrored region is worked out
/// on the side it was written for.
struct Span {
    // These point into the row's vector, which must not grow while a span is in use.
    std::vector<Strand*> strands;
    Vec2 flip{1, 1};
};

void Shape(const Json& region, const Span& span) {
    constexpr std::size_t kUsualClump = 3;
    const std::size_t count = span.strands.size();
    // Needs at least one strand, which Dress has checked. Two strands would give 2 / 3 = 0 clumps,
    // so the lower bound makes it one.
    const std::size_t clumps = std::clamp<std::size_t>(region.value("clumps", count / kUsualClump), 1, count);
    for (std::size_t clump = 0; clump < clumps; ++clump) {
        // Whole division leaves no strand out: 10 strands in 3 clumps split at 0, 3, 6 and 10.
        const std::size_t first = clump * count / clumps, end = (clump + 1) * count / clumps;
        const float t = Share(clump, clumps);
        const Vec2 middle = (span.strands[first]->root + span.strands[end - 1]->root) / 2.0f * span.flip;
        const Points chain = Chain(Number(region, "bend", t), Number(region, "flick", t));
        Vec2 tip = TipOfClump(region, t, middle, chain);
        // Every second clump's tip is drawn back towards its root, so that neighbours end
        // unevenly.
        if (clump % 2 == 1) tip -= Normalized(tip - middle) * Number(region, "stagger", t);
        for (std::size_t i = first; i < end; ++i) {
            Strand& strand = *span.strands[i];
            // At the usual `gather` of 1 each strand aims from its own root, so the tips meet in
            // one point. At 0 all aim from the clump's middle and run side by side.
            const Vec2 from = Lerp(middle, strand.root * span.flip, Number(region, "gather", t, 1));
            strand.points = Join(Reach(chain, tip - middle), tip - from);
            // Flipping a second time brings the points from the side they were worked out on back
            // to the strand's own.
            for (Vec2& point : strand.points) point *= span.flip;
            strand.hasShape = true;
        }
    }
}

void Dress(const Json& region, const Span& span) {
    if (span.strands.empty()) throw std::runtime_error{"no strand is in " + region.dump()};
    // The other shape keys, such as `bend` or `stagger`, do nothing in a region that has neither
    // of these. Its strands keep the shape they had.
    if (region.contains("tip") || region.contains("length")) Shape(region, span);
    for (std::size_t i = 0; i < span.strands.size(); ++i) {
        Strand& strand = *span.strands[i];
        const float t = Share(i, span.strands.size());
        for (const auto& [key, value] : region.items()) {
            if (kLookKeys.contains(key)) {
                strand.look[key] = value;
            } else if (!kOtherKeys.contains(key)) {
                throw std::runtime_error{"a region has no \"" + key + '"'};
            }
        }
        if (region.contains("curl")) strand.look["curl"] = std::lround(Number(region, "curl", t));
        if (region.contains("colors")) strand.colors = ReadColors(region["colors"], t);
        // Shades the colours the strand has by now, even if an earlier region set them: 0.8 and
        // then 0.5 leave 0.4. The product also scales alpha, which is therefore set back to 1.
        for (Color& color : strand.colors) color = (color * Number(region, "shade", t, 1)).WithAlpha(1);
    }
}

void Apply(const Json& region, std::vector<Strand>& row) {
    const Vec2 shares = region.contains("span") ? ReadPoint(region["span"]) : Vec2{0, 1};
    const auto index = [&row](float share) {
        // Spans that share a bound neither overlap nor leave a gap. In a row of 10, the share 0.25
        // rounds 2.5 to 3, which ends one span before strand 3 and starts the next at it.
        return std::lround(Clamp01(share) * static_cast<float>(row.size()));
    };
    Span span, mirrored{.flip = {-1, 1}};
    for (long i = index(shares.x); i < index(shares.y); ++i) {
        span.strands.push_back(&row[i]);
        mirrored.strands.push_back(&row[row.size() - 1 - i]);
    }
    Dress(region, span);
    // Runs second, so where the two halves overlap the mirrored side's shape wins.
    if (region.value("mirror", false)) Dress(region, mirrored);
}

Json Rounded(float number) {
    return FloatJson(std::round(number * 1000) / 1000);
}

int TextureNumber(const std::string& name) {
    if (name == "plain") return 0;
    if (name == "braid") return 1;
    if (name == "dreadlock") return 2;
    throw std::runtime_error{"no hair has the texture " + name};
}

Json SavedState(Strand strand) {
    // A strand that no region has shaped counts as shaved clean, unless its look says otherwise.
    const std::string shaved = strand.look.value("shaved", strand.hasShape ? "no" : "clean");
    if (shaved != "no" && shaved != "stubble" && shaved != "clean")
        throw std::runtime_error{"no shave is " + shaved};
    // Shaved strands still need points: a straight stub of the least length, pointing away from
    // the face's centre.
    if (shaved != "no") strand.points = Reach(Chain(0, 0), Normalized(strand.root) * kMinHairCutLength);
    Json points, codes, colors;
    for (std::size_t i = 0; i < strand.points.size(); ++i) {
        const Vec2 point = strand.points[i];
        points.push_back({{"name", Concat("ControlPoint_", i)},
                          {"x", Rounded(point.x)},
                          {"y", Rounded(point.y)},
                          {"z", 0}});
    }
    for (std::size_t i = 0; i < kSkeletonPointCount; ++i) {
        // A strand with fewer colours than skeleton points, such as the single white it starts
        // with, repeats its last one.
        const Color c = strand.colors[std::min(i, strand.colors.size() - 1)];
        codes.push_back(strand.look.value("code", ""));
        colors.push_back({{"name", Concat("SkelColor_", i)},
                          {"r", Rounded(c.r)},
                          {"g", Rounded(c.g)},
                          {"b", Rounded(c.b)},
                          {"a", 1}});
    }
    // The links are equal, so the first one's length serves for all.
    return {{"ControlPoints", points},
            {"JointDistance", Rounded(glm::length(strand.points[0]))},
            {"CapelloRasato", shaved == "stubble"},
            {"MeshVisibile", shaved == "no"},
            {"ColorCardCodes", codes},
            {"SkeletonColors", colors},
            {"WetIndex", 0},
            {"GreyValue", 0},
            {"IsGlitter", strand.look.value("glitter", false)},
            {"CurlIndex", strand.look.value("curl", 0)},
            {"HairTex", TextureNumber(strand.look.value("texture", "plain"))},
            {"WavyFactor", strand.look.value("wavy", 0.0)}};
}

}  // namespace

Json DressHair(const Json& style, const std::vector<RootRow>& rows) {
    Json saved = Json::array();
    for (const RootRow& row : rows) {
        std::vector<Strand> strands;
        for (const Vec2 root : row.roots) strands.push_back({root});
        Json all = style.value("all", Json::object());
        // A moustache takes its look from `all`, but grows only if a region of its own gives it a
        // shape.
        if (row.isMoustache) all.erase("length"), all.erase("tip");
        Apply(all, strands);
        for (const Json& region : Member(style, row.name)) Apply(region, strands);
        for (const Strand& strand : strands) saved.push_back(SavedState(strand));
    }
    return saved;
}

}  // namespace ringlets::bake
