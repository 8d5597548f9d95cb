/*
 * Bakes each style into zipped JSON. Plan gives every job all styles, the scalps and the rigs as
 * its sources. BakeStyle then merges the style with those it extends, adds up the rig's bones to
 * find where they rest, and lays each row's roots along a curve through the scalp's guides.
 * DressHair grows the strands from these roots, and the tree around them is dumped, zipped and put
 * out under "text".
 */
#include "HairStyleStep.h"

#include "HairStyle.h"
#include "engine/platform/Zip.h"
#include "game/hair/BezierPath.h"
#include "game/hair/HairConstants.h"
#include "game/hair/ScalpLayout.h"

namespace ringlets::bake {

namespace {

constexpr const char* kStyleFolder = "hair/styles";
constexpr const char* kRigFolder = "rigs/characters";
constexpr const char* kScalps = "hair/scalps.json";

Json ReadJson(const Context& context, const Path& source) {
    // Errors throw, and comments are allowed in the sources.
    return Json::parse(context.Read(source), nullptr, true, true);
}

Json ReadStyle(const Context& context, const Path& source) {
    const Json own = ReadJson(context, source);
    if (!own.contains("extends")) return own;
    Json style = ReadStyle(context, Path{kStyleFolder} / (AsString(own["extends"]) + ".json"));
    // Replaces whole top-level keys: a style with its own `all` keeps nothing of the `all` it
    // extends. The chain must end at a style without `extends`.
    style.update(own);
    return style;
}

/// A rig's bones by name, with what it inherits.
Json ReadBones(const Context& context, const std::string& rigName) {
    const Json rig = ReadJson(context, "rigs/" + rigName + ".json");
    Json bones = rig.contains("extends") ? ReadBones(context, rig["extends"]) : Json::object();
    // Merges key by key, unlike styles, so a rig can change a bone's `x` and still inherit its `y`
    // and `parent`.
    for (const Json& bone : Member(rig, "bones")) bones[bone.at("name").get<std::string>()].update(bone);
    return bones;
}

/// Where a bone of the face rests, from the face's centre.
Vec2 RestPosition(const Json& bones, std::string_view name) {
    // The face is the origin and ends the climb, so any other bone asked for must descend from it.
    // A bone at (1, 2) whose parent lies at (0, 3) on the face rests at (1, 5).
    if (name == kFaceBone) return Vec2{0};
    const Json& bone = bones.at(std::string{name});
    return Vec2{bone.value("x", 0.0f), bone.value("y", 0.0f)} +
           RestPosition(bones, AsString(bone.at("parent")));
}

std::vector<RootRow> RootRows(const Json& scalp, const Json& bones) {
    const ScalpFrame frame{RestPosition(bones, kLeftBone), RestPosition(bones, kTopBone),
                           RestPosition(bones, kRightBone)};
    std::vector<RootRow> rows;
    for (const StrandRow& row : kStrandRows) {
        if (!scalp.contains(row.name)) continue;
        std::vector<Vec3> guides;
        for (const ScalpGuide& guide : ReadScalpGuides(scalp[row.name])) {
            guides.emplace_back(frame.Place(RestPosition(bones, guide.bone), guide.offset), 0);
        }
        BezierPath path{row.count};
        path.SetSegmentPerCurve(row.segments);
        path.SetControlPoints(guides);
        const std::vector<Vec3>& roots = path.GetDrawingPoints0();
        // On a scalp without a moustache the back row goes by "fur", so a style can give it
        // regions apart from those for a human's back row.
        const bool isFur = &row == &kStrandRows[kBackRow] && !scalp.contains(kStrandRows[kMoustacheRow].name);
        rows.push_back(
            {isFur ? "fur" : row.name, {roots.begin(), roots.end()}, &row == &kStrandRows[kMoustacheRow]});
    }
    return rows;
}

Outputs BakeStyle(const Path& source, const Context& context) {
    const Json style = ReadStyle(context, source);
    const Json scalps = ReadJson(context, kScalps);
    const Json bones = ReadBones(context, style.value("rig", "characters/base"));
    const auto head = [&](const std::string& scalp) -> Json {
        return {{"children", DressHair(style, RootRows(scalps.at(scalp), bones))}};
    };
    Outputs outputs;
    const auto add = [&](const std::string& suffix, const Json& tree) {
        // "hair/styles/a/b.json" becomes "text/a/b.bytes", with the suffix, if there is one,
        // before ".bytes".
        const Path name =
            source.lexically_relative(kStyleFolder).replace_extension().concat(suffix + ".bytes");
        outputs["text" / name] = ToText(ZipOneEntry(name.filename().native(), ToBytes(tree.dump())).value());
    };
    if (source.filename().native().starts_with("HairStyle_")) {
        add("", head("human"));
        add(kAnimalPresetSuffix, head("animal"));
    } else {
        // The head must stay the first child; siblings follow as they are written.
        Json children = Json::array({head(style.value("scalp", "human"))});
        for (const Json& sibling : Member(style, "siblings")) children.push_back(sibling);
        add("", {{"children", children}});
    }
    return outputs;
}

}  // namespace

bool HairStyleStep::Takes(const Path& source) const {
    return IsInside(source, kStyleFolder);
}

std::vector<Job> HairStyleStep::Plan(const std::vector<Path>& sources, const Context& context) const {
    if (sources.empty()) return {};
    std::vector<Path> shared = sources;  // styles may extend each other
    shared.emplace_back(kScalps);
    // Which rig a style needs shows only when it is read, so all of them are listed.
    for (const auto& rig : std::filesystem::directory_iterator{context.sourceFolder / kRigFolder}) {
        shared.push_back(kRigFolder / rig.path().filename());
    }
    std::vector<Job> jobs;
    for (const Path& source : sources) {
        jobs.push_back({source, shared, [&context, source] { return BakeStyle(source, context); }});
    }
    return jobs;
}

}  // namespace ringlets::bake
