/*
 * Bakes the lock textures into one atlas. BakeLocks goes through each combination of family,
 * length and curl index, lets ShapeAt blend the measures from two neighbouring keys, and wraps the
 * drawn lock in an SVG document for ReadDrawings. The drawings are gathered in order first, then
 * painted in parallel and packed together. Both source files feed a single job, so a change to
 * either redoes the atlas.
 */
#include "LockStep.h"

#include "Atlas.h"
#include "LockDrawing.h"
#include "Work.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace ringlets::bake {

namespace {

constexpr const char* kDescription = "hair/locks.json";
constexpr const char* kPieces = "hair/locks.svg";

LockShape::Kind KindNamed(const std::string& name) {
    if (name == "leaf") return LockShape::Kind::Leaf;
    if (name == "ringlet") return LockShape::Kind::Ringlet;
    if (name == "coil") return LockShape::Kind::Coil;
    throw std::runtime_error{"no lock has the shape " + name};
}

// The keys must be sorted by "index", and there must be at least two, or at() throws. With keys at
// 0, 10 and 30, curl 15 lies between the last two, so t is 5 / 20 = 0.25.
LockShape ShapeAt(int curl, const Json& keys, const Json& family, float length) {
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].at("index") <= curl) ++next;
    const Json &from = keys.at(next - 1), &to = keys.at(next);
    const float t = InverseLerp(from.at("index"), to.at("index"), static_cast<float>(curl));
    const auto blend = [&](const char* key) { return Lerp(from.value(key, 0.0f), to.value(key, 0.0f), t); };
    // Kinds cannot be blended, so the lower key's shape holds for the whole span.
    return {.kind = KindNamed(from.at("shape")),
            .length = length,
            .girth = blend("girth") * family.value("girth", 1.0f),
            .wave = blend("wave"),
            .pitch = blend("pitch"),
            .spiral = blend("spiral"),
            .phase = family.value("phase", 0.0f)};
}

std::string Document(const LockShape& shape) {
    // The view begins at y = -64 and is 128 high, which puts the lock's axis, y = 0, in the
    // middle.
    return Concat(R"(<svg xmlns="http://www.w3.org/2000/svg" data-texture="" data-scale="1" viewBox="0 )",
                  -kLockHeight / 2, ' ', shape.length, ' ', kLockHeight, "\">", DrawLock(shape), "</svg>");
}

Outputs BakeLocks(const Context& context) {
    const Json description = Json::parse(context.Read(kDescription), nullptr, true, true);
    const std::string pieces = context.Read(kPieces);
    const Json &families = description.at("families"), &keys = description.at("curls");
    std::vector<Drawing> drawings;
    for (std::size_t family = 0; family < families.size(); ++family) {
        for (const auto& [lengthName, length] : description.at("lengths").items()) {
            // The last key's index is included: a last key at 30 gives 31 curls.
            for (int curl = 0; curl <= keys.back().at("index"); ++curl) {
                const std::string svg = Document(ShapeAt(curl, keys, families[family], length));
                drawings.push_back(
                    ReadDrawings(Concat(family + 1, '-', lengthName, '-', curl), svg, pieces).front());
            }
        }
    }
    // Sized beforehand, so that each thread writes to a slot of its own and the order stays that
    // of the drawings.
    std::vector<Picture> pictures(drawings.size());
    ParallelFor(drawings.size(),
                [&](std::size_t i) { pictures[i] = DrawPicture(drawings[i], context.cache); });
    return PackAtlas("art/hair/locks", std::move(pictures));
}

}  // namespace

bool LockStep::Takes(const Path& source) const {
    return source == kDescription || source == kPieces;
}

std::vector<Job> LockStep::Plan(const std::vector<Path>& sources, const Context& context) const {
    if (sources.empty()) return {};
    return {{kDescription, sources, [&context] { return BakeLocks(context); }}};
}

}  // namespace ringlets::bake
