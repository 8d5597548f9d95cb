/*
 * Picks a strand's texture: plain hair goes by family and curl index, while braids and dreadlocks
 * are drawn at random from their lists. GetHairTex chooses and passes the latter two on to their
 * own getters. Content gives a curl family as one shared start of a name, which is expanded here
 * into a texture for each curl index.
 */
#include "game/hair/HairTextureHandler.h"

#include "engine/render/RenderFields.h"

namespace ringlets {

namespace {

std::shared_ptr<Texture> AnyOf(const Textures& textures) {
    // An empty list throws here, since at() checks whatever index was drawn.
    return textures.at(RandomRange(0, static_cast<int>(textures.size())));
}

}  // namespace

void FieldType<CurlFamily>::Read(const Json& json, CurlFamily& family, Linker& linker) {
    family.textures.resize(kMaxCurlIndex + 1);
    // A start of "Wavy_" would read "Wavy_0" into slot 0 and "Wavy_1" into slot 1, up to and
    // including kMaxCurlIndex.
    for (int curl = 0; curl <= kMaxCurlIndex; ++curl)
        ReadField(Json(Concat(AsString(json), curl)), family.textures[curl], linker);
}

void HairTextureHandler::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("HairBaseTexture", HairBaseTexture);
    fields("CurledTex_01", CurledTex[0]);
    fields("CurledTex_02", CurledTex[1]);
    fields("CurledTex_03", CurledTex[2]);
    fields("CurledTex_01_Short", CurledTex_Short[0]);
    fields("CurledTex_02_Short", CurledTex_Short[1]);
    fields("CurledTex_03_Short", CurledTex_Short[2]);
    fields("Treccia", Treccia);
    fields("Rasta", Rasta);
    fields("TrecciaShort", TrecciaShort);
    fields("RastaShort", RastaShort);
}

std::shared_ptr<Texture> HairTextureHandler::GetHairTex(int index, int curlIndex, Texture_Type type,
                                                        bool shortTex) const {
    if (type == Texture_Type::TRECCIA) return GetTreccia(shortTex);
    if (type == Texture_Type::RASTA) return GetRasta(shortTex);
    if (type != Texture_Type::NORMAL) return nullptr;
    // Family 0 stands in for a negative or too large index; curlIndex has no such fallback and
    // throws when out of range.
    const int family = index > 0 && index < kTextureFamilyCount ? index : 0;
    return (shortTex ? CurledTex_Short : CurledTex)[family].textures.at(curlIndex);
}

std::shared_ptr<Texture> HairTextureHandler::GetTreccia(bool shortTex) const {
    return AnyOf(shortTex ? TrecciaShort : Treccia);
}

std::shared_ptr<Texture> HairTextureHandler::GetRasta(bool shortTex) const {
    return AnyOf(shortTex ? RastaShort : Rasta);
}

void HairTextureHandler::NullAllReferences() {
    // Entries turn null but the lists keep their length, so a later lookup by a valid index gives
    // null instead of throwing.
    for (Textures* list : {&HairBaseTexture, &Treccia, &Rasta, &TrecciaShort, &RastaShort})
        std::ranges::fill(*list, nullptr);
    for (auto* families : {&CurledTex, &CurledTex_Short}) {
        for (CurlFamily& family : *families) std::ranges::fill(family.textures, nullptr);
    }
}

}  // namespace ringlets
