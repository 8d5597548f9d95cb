/*
 * Loads a rig from JSON, once for each path. `LoadRig` looks in `LoadedRigs` and otherwise has
 * `ReadRig` build the rig: `ReadDocument` first merges the file over those it extends, then bones,
 * slots, skins and animations are read from the result. Names of bones and slots turn into indices
 * on the way, so a wrong one throws at loading and not during playback.
 */
#include <algorithm>
#include <map>

#include "engine/animation/JsonMembers.h"
#include "engine/animation/Rig.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/DataFolders.h"
#include "engine/core/AppState.h"
#include "engine/render/Sprite.h"

namespace ringlets {

namespace {

// Sixteen extensions in a row are allowed; the seventeenth throws, which also ends a circle of
// rigs that extend each other.
constexpr int kMaxExtensionDepth = 16;

struct LoadedRigs {
    std::map<std::string, RigPtr, std::less<>> byPath;
};

Json::iterator FindNamed(Json& list, const Json& name) {
    return std::find_if(list.begin(), list.end(),
                        [&name](const Json& item) { return Member(item, "name") == name; });
}

// Known items are changed in place and new ones are inserted, so the order of the extended rig
// survives. That order matters: slots are drawn by it, and bones need their parents ahead of them.
void MergeByName(Json& list, const Json& additions) {
    if (list.is_null()) list = Json::array();
    for (const Json& item : additions) {
        if (const auto known = FindNamed(list, Member(item, "name")); known != list.end()) {
            // Replaces only the members that `item` has: a bone that gives just a new "x" keeps
            // its parent and rotation.
            known->update(item);
        } else {
            // Without a "before" this looks for a null name, which no named item has, so `place`
            // is the end and the item is appended.
            const auto place = FindNamed(list, Member(item, "before"));
            ExpectJson(place != list.end() || !item.contains("before"), item,
                       "a \"before\" that names a slot");
            list.insert(place, item);
        }
    }
}

/// The file's JSON, merged over that of the rigs it extends.
Json ReadDocument(std::string_view path, int depth = 0) {
    const auto own = TheData().ReadJson(Concat("rigs/", path, ".json"));
    if (!own) throw Error{Concat("there is no rig \"", path, "\"")};
    if (depth > kMaxExtensionDepth) throw Error{"the rig extends itself"};
    ExpectMembers(*own, {"extends", "sprites", "bones", "slots", "skins", "animations"});
    if (!own->contains("extends")) return *own;

    // The extended rig is read first, with its own extensions already merged, so the nearest file
    // has the last word.
    Json merged = ReadDocument(AsString(Member(*own, "extends")), depth + 1);
    MergeByName(merged["bones"], Member(*own, "bones"));
    MergeByName(merged["slots"], Member(*own, "slots"));
    // The prefix is applied only after merging, so a new "sprites" also redirects the inherited
    // attachments with relative names.
    if (own->contains("sprites")) merged["sprites"] = Member(*own, "sprites");
    // A merge patch goes into every level, so a single attachment can be replaced, and a null
    // removes one.
    if (own->contains("skins")) merged["skins"].merge_patch(Member(*own, "skins"));
    // This goes one level deep: an animation of the same name is replaced as a whole.
    if (own->contains("animations")) merged["animations"].update(Member(*own, "animations"));
    return merged;
}

// What is left out gets the values of an unmoved placement: 0 for position and rotation, 1 for
// scale.
Placement ReadPlacement(const Json& json) {
    return {.position = {json.value("x", 0.0f), json.value("y", 0.0f)},
            .rotation = json.value("rotation", 0.0f),
            .scale = {json.value("scaleX", 1.0f), json.value("scaleY", 1.0f)}};
}

void ReadBones(Rig& rig, const Json& bones) {
    for (const Json& json : bones) {
        ExpectMembers(json, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY", "follows"});
        // The search covers only the bones read so far, so a parent listed after its child throws.
        // This is what keeps parents ahead.
        const int parent = json.contains("parent") ? rig.BoneIndex(AsString(json["parent"])) : Rig::kNoBone;
        rig.bones.push_back({AsString(Member(json, "name")), parent, ReadPlacement(json)});
    }
    // A second pass, because a bone may follow one that is listed later. Each entry added exactly
    // one bone, so `i` fits both lists.
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        const Json& follows = Member(bones[i], "follows");
        if (follows.is_null()) continue;
        rig.bones[i].followed = rig.BoneIndex(AsString(Member(follows, "bone")));
        rig.bones[i].followMix = AsFloat(Member(follows, "mix"));
    }
}

Rig::Slot ReadSlot(const Rig& rig, const Json& json) {
    // "before" has done its work in `MergeByName` but is still in the merged JSON, so it has to be
    // allowed.
    ExpectMembers(json, {"name", "bone", "attachment", "color", "before"});
    return {AsString(Member(json, "name")), rig.BoneIndex(AsString(Member(json, "bone"))),
            AsString(Member(json, "attachment")),
            json.contains("color") ? ReadValue<Color>(json["color"]) : kWhite};
}

AttachmentPtr ReadAttachment(const Json& json, const std::string& spritePrefix) {
    // A bare string is short for an object with only a "sprite", placed at the slot's bone without
    // offset.
    if (json.is_string()) return ReadAttachment(Json::object({{"sprite", json}}), spritePrefix);
    ExpectMembers(json, {"sprite", "x", "y", "rotation", "scaleX", "scaleY"});
    const std::string name = AsString(Member(json, "sprite"));
    // A leading slash bypasses the prefix: with "hero/", "arm" becomes "hero/arm" and
    // "/shared/arm" becomes "shared/arm". The prefix is joined as it is, so it must bring its own
    // slash.
    const Json path = name.starts_with('/') ? name.substr(1) : spritePrefix + name;
    return std::make_shared<Attachment>(
        Attachment{ReadValue<std::shared_ptr<Sprite>>(path), ReadPlacement(json)});
}

Skin ReadSkin(const Rig& rig, const std::string& name, const Json& json, const std::string& spritePrefix) {
    Skin skin{name};
    for (const auto& [slot, attachments] : json.items()) {
        for (const auto& [attachmentName, attachment] : attachments.items()) {
            // The outer key names a slot, which must already be in the rig, and the inner key is
            // the name that slots and cues use for the attachment.
            skin.Set(rig.SlotIndex(slot), attachmentName, ReadAttachment(attachment, spritePrefix));
        }
    }
    return skin;
}

Curve ReadCurve(const Json& json, std::string_view member) {
    // A missing member gives an empty curve, which `RigAnimation::Apply` skips for scale and
    // color.
    return Member(json, member).is_null() ? Curve{} : Curve::Read(Member(json, member));
}

std::vector<Cue<std::string>> ReadCues(const Json& keys) {
    std::vector<Cue<std::string>> cues;
    // Each key is a pair of time and text. The order of the file is kept, and `LatestCue` counts
    // on ascending times, since it searches from the back.
    for (const Json& key : keys) cues.push_back({AsFloat(Element(key, 0)), AsString(Element(key, 1))});
    return cues;
}

void ExpectKnownAttachments(const Rig& rig, const RigAnimation::SlotKeys& keys) {
    for (const auto& cue : keys.attachments) {
        const auto hasIt = [&](const auto& skin) { return skin->Find(keys.slot, cue.value) != nullptr; };
        // One skin with the attachment is enough, so others may lack it. An empty name passes
        // because it stands for showing nothing.
        if (!cue.value.empty() && std::none_of(rig.skins.begin(), rig.skins.end(), hasIt)) {
            throw Error{Concat("no skin has \"", cue.value, "\" for the slot ", rig.slots[keys.slot].name)};
        }
    }
}

RigAnimation ReadAnimation(const Rig& rig, const std::string& name, const Json& json) {
    ExpectMembers(json, {"duration", "bones", "slots", "events"});
    RigAnimation animation{name, AsFloat(Member(json, "duration"))};
    for (const auto& [bone, keys] : Member(json, "bones").items()) {
        ExpectMembers(keys, {"translate", "rotate", "scale"});
        animation.bones.push_back({rig.BoneIndex(bone), ReadCurve(keys, "translate"),
                                   ReadCurve(keys, "rotate"), ReadCurve(keys, "scale")});
    }
    for (const auto& [slot, keys] : Member(json, "slots").items()) {
        ExpectMembers(keys, {"attachment", "color"});
        animation.slots.push_back(
            {rig.SlotIndex(slot), ReadCues(Member(keys, "attachment")), ReadCurve(keys, "color")});
        ExpectKnownAttachments(rig, animation.slots.back());
    }
    animation.events = ReadCues(Member(json, "events"));
    return animation;
}

RigPtr ReadRig(std::string_view path) {
    const Json json = ReadDocument(path);
    auto rig = std::make_shared<Rig>();
    rig->path = path;
    // The order of these steps is fixed: slots look up bones, skins look up slots, and animations
    // look up both and check their attachments against the skins.
    ReadBones(*rig, Member(json, "bones"));
    for (const Json& slot : Member(json, "slots")) rig->slots.push_back(ReadSlot(*rig, slot));
    for (const auto& [name, skin] : Member(json, "skins").items()) {
        rig->skins.push_back(
            std::make_shared<Skin>(ReadSkin(*rig, name, skin, AsString(Member(json, "sprites")))));
    }
    for (const auto& item : Member(json, "animations").items()) {
        rig->animations.push_back(
            Within(item.key(), [&] { return ReadAnimation(*rig, item.key(), item.value()); }));
    }
    return rig;
}

}  // namespace

RigPtr LoadRig(std::string_view path) {
    // The reference stays valid while the map grows. If reading throws, the entry stays null and
    // the next call tries again.
    RigPtr& rig = AppState<LoadedRigs>().byPath[std::string{path}];
    if (!rig) rig = Within(Concat("rigs/", path, ".json"), [path] { return ReadRig(path); });
    return rig;
}

}  // namespace ringlets
