/*
 * Writes the accessories on the character to a JSON array and builds them again from it. Saving
 * sorts the attachments by drawing order and keeps those that belong to a character and describe
 * themselves. Loading makes an object from a template for each usable entry and places it at once,
 * but attaches it and then scales it after two delays. The list of scales carries the sizes across
 * the second delay.
 */
#include "game/accessories/AttachableJSONLoader.h"

#include <algorithm>

#include "engine/render/SpriteRenderer.h"
#include "game/accessories/AttachableObject.h"
#include "game/character/save/CharacterSerializer.h"
#include "game/hair/HairHead.h"

namespace ringlets {

namespace {

constexpr char kKey[] = "Attachables";
constexpr char kTemplateFolder[] = "Accessories/";
constexpr float kMaxDistanceFromHead = 45;  // world units
// Seconds after loading. By the first, the hair has taken its saved shape.
constexpr float kAttachDelay = 0.1f, kScaleDelay = 0.2f;

// An attachment without a renderer sorts as 0, which does no harm because SetJSONData returns null
// for it.
int DrawingOrder(const Ref<JSONAttachment>& attachment) {
    return attachment->sRender ? attachment->sRender->sortingOrder : 0;
}

}  // namespace

void JSONAttachment::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("ao", ao);
    fields("sRender", sRender);
}

Json JSONAttachment::SetJSONData() const {
    if (!sRender || !sRender->Enabled()) return nullptr;
    const Vec3 position = ao->Owner().Position();
    // The distance leaves out z, and a HairHead must exist in the scene.
    if (Distance2D(position, FindComponent<HairHead>()->Owner().Position()) > kMaxDistanceFromHead)
        return nullptr;

    const Quat rotation = ao->Owner().Rotation();
    // The name doubles as the key to the template: Restore appends it to kTemplateFolder, so a
    // holder named "Bow" is looked up as "Accessories/Bow".
    return {{"type", Owner().Name()},
            {"x", FloatJson(position.x)},
            {"y", FloatJson(position.y)},
            {"z", FloatJson(position.z)},
            {"qX", FloatJson(rotation.x)},
            {"qY", FloatJson(rotation.y)},
            {"qZ", FloatJson(rotation.z)},
            {"qW", FloatJson(rotation.w)},
            {"Scale", FloatJson(ao->Owner().LocalScale().x)}};
}

void AttachableJSONLoader::SetJSONData(Json& node) {
    auto attachments = FindComponents<JSONAttachment>();
    // The array runs from the lowest drawing order to the highest, and Restore takes the entries
    // in that sequence.
    std::ranges::stable_sort(attachments, {}, DrawingOrder);
    Json& worn = node[kKey] = Json::array();
    for (const auto& attachment : attachments) {
        // The holder of a loose accessory has no parent, so a loose one is dropped here.
        if (!attachment->Owner().GetComponentInParent<CharacterSerializer>()) continue;
        if (Json saved = attachment->SetJSONData(); !saved.is_null()) worn.push_back(std::move(saved));
    }
}

void AttachableJSONLoader::GetJSONData(const Json& node) {
    // LateScale does not empty the list, so entries of an earlier load would be scaled again.
    listforDelayScale.clear();
    const Json& worn = Member(node, kKey);
    if (!worn.is_array()) return;
    for (const Json& saved : worn) Restore(saved);
    After(kScaleDelay, [this] { LateScale(); });
}

void AttachableJSONLoader::Restore(const Json& saved) {
    const auto original = LoadTemplate(kTemplateFolder + AsString(Member(saved, "type")));
    if (!original || !original->GetComponent<JSONAttachment>()) return;

    const auto number = [&](std::string_view key) { return AsFloat(Member(saved, key)); };
    const Vec3 position{number("x"), number("y"), number("z")};
    // The constructor takes w first, whereas the file lists it last.
    const Quat rotation{number("qW"), number("qX"), number("qY"), number("qZ")};
    const float scale = number("Scale");
    // One sum tests all the numbers together, since a NaN or an infinity in one of them makes the
    // whole sum not finite.
    if (!std::isfinite(SquaredLength(position) + SquaredLength(rotation) + scale) || scale <= 0) return;

    const auto attachment = Instantiate(original)->GetComponent<JSONAttachment>();
    attachment->ao->Owner().SetPosition(position);
    attachment->ao->Owner().SetRotation(glm::normalize(rotation));
    listforDelayScale.push_back({attachment, scale});
    // The object may be gone when the delay ends, so the reference is tested again.
    After(kAttachDelay, [ao = attachment->ao] {
        if (!ao) return;
        ao->DirectCalculation();
        ao->SetSortingLayerEnd();
    });
}

void AttachableJSONLoader::LateScale() {
    // By now the attach has run, so this is the last word on size. The one saved x scale serves
    // all three axes.
    for (const auto& [ja, scale] : listforDelayScale) {
        if (ja) ja->ao->Owner().SetLocalScale(Vec3{scale});
    }
}

}  // namespace ringlets
