/*
 * Turns the scene's character into JSON and compares such trees within tolerances, so that a saved
 * look can be checked against a live one. SaveLook writes what CharacterLook returns; HasLook
 * parses that file, takes a fresh look and logs the first mismatch. FirstDifference walks both
 * trees in step and leaves the judgement of plain values to AreAlike.
 */
#include "drive/Look.h"

#include "engine/Engine.h"
#include "framework/storage/JSONSerializer.h"
#include "game/character/save/CharacterSerializer.h"

namespace ringlets {

namespace {

// How far numbers may differ.
constexpr float kPlaceTolerance = 0.8f;  // world units; a hat sways that far with the head
constexpr float kRotationTolerance = 0.06f;
constexpr float kOtherTolerance = 0.04f;

bool AreAlike(std::string_view key, const Json& value, const Json& other) {
    if (!value.is_number() || !other.is_number()) return value == other;
    const float a = AsFloat(value), b = AsFloat(other);
    // A quaternion and its negative are the same rotation.
    if (Contains(key, "/q")) return std::abs(std::abs(a) - std::abs(b)) <= kRotationTolerance;
    // The key is only the last step of the path, such as "/x". So 1.0 against 1.7 passes for an x,
    // being within 0.8, but fails for a number under another name, where 0.04 is the limit.
    const bool isPlace = key.ends_with("/x") || key.ends_with("/y");
    return std::abs(a - b) <= (isPlace ? kPlaceTolerance : kOtherTolerance);
}

}  // namespace

Json CharacterLook() {
    const auto character = FindComponent<CharacterSerializer>();
    if (!character) throw Error{"there is no character in the scene"};
    return JSONSerializer::Instance().Serialize(character->Owner());
}

std::string FirstDifference(const Json& look, const Json& other) {
    if (!look.is_structured() || look.type() != other.type() || look.size() != other.size())
        return look == other ? "" : "its kind or size";
    // The sizes are equal by now, so testing one iterator for the end covers both.
    for (auto item = look.begin(), was = other.begin(); item != look.end(); ++item, ++was) {
        const std::string key = look.is_object() ? "/" + item.key() : Concat("/", item - look.begin());
        if (!item->is_structured()) {
            if (!AreAlike(key, *item, *was)) return Concat(key, " is ", item->dump(), ", not ", was->dump());
        } else if (const std::string inner = FirstDifference(*item, *was); !inner.empty()) {
            // An inner path starts with a slash and is simply joined on, as in "/hair/0 is 3, not
            // 4"; a difference of kind or size needs the words between.
            return key + (inner.starts_with('/') ? "" : " differs in ") + inner;
        }
    }
    return "";
}

void SaveLook(const Path& file) {
    if (!Files{}.WriteText(file, JsonText(CharacterLook()))) throw Error{"cannot write " + file.string()};
}

bool HasLook(const Path& file) {
    const auto look = ParseJson(Files::ReadText(file).value_or(""));
    if (!look) throw Error{"cannot read " + file.string()};
    // The live look goes first, so in the message "is" gives the character's value and "not" the
    // file's.
    const std::string difference = FirstDifference(CharacterLook(), *look);
    if (!difference.empty()) LogMessage("Unlike ", file.string(), ": ", difference);
    return difference.empty();
}

}  // namespace ringlets
