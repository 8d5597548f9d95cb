/*
 * Writes a character's look into JSON and reads it back, one component at a time. Each pair of
 * methods shares its keys, so a name changed in one must change in the other. The dress comes back
 * through an event, whereas sprites are changed directly. JSONLip calls its base first, for the
 * opacity, and then handles the colour.
 */
#include "game/character/save/SavedLook.h"

#include "engine/render/SpriteRenderer.h"
#include "game/character/dress/ClothAssetBundle.h"
#include "game/character/dress/DressCollector.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr char kDressFolder[] = "ClothAssetBundle/";

float Channel(const Json& node, std::string_view key) {
    return Clamp01(AsFloat(Member(node, key)));
}

}  // namespace

void JSONDress::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("dress", dress);
}

void JSONDress::SetJSONData(Json& node) {
    node["Dress"] = dress->CurrentBundle;
}

void JSONDress::GetJSONData(const Json& node) {
    const auto saved = LoadTemplate(kDressFolder + AsString(Member(node, "Dress")));
    // A template that does not load, or that has no ClothAssetBundle, posts nothing.
    if (const auto bundle = saved ? saved->GetComponent<ClothAssetBundle>() : nullptr)
        Post(EventGame::evChangeCloth, bundle);
}

void JSONRenderTex::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("sRender", sRender);
}

void JSONRenderTex::SetJSONData(Json& node) {
    if (sRender->sprite) node["Alfa"] = FloatJson(sRender->color.a);
}

void JSONRenderTex::GetJSONData(const Json& node) {
    if (sRender->sprite) sRender->color.a = Channel(node, "Alfa");
}

void JSONLip::SetJSONData(Json& node) {
    JSONRenderTex::SetJSONData(node);
    if (!sRender->sprite) return;
    const Color& colour = sRender->color;
    node["Color"] = {{"r", FloatJson(colour.r)}, {"g", FloatJson(colour.g)}, {"b", FloatJson(colour.b)}};
}

void JSONLip::GetJSONData(const Json& node) {
    JSONRenderTex::GetJSONData(node);
    if (!sRender->sprite) return;
    const Json& colour = Member(node, "Color");
    // Alpha is passed through from the sprite, because the base call has just restored it there.
    sRender->color = {Channel(colour, "r"), Channel(colour, "g"), Channel(colour, "b"), sRender->color.a};
}

}  // namespace ringlets
