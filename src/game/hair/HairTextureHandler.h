#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/hair/HairConstants.h"

namespace ringlets {

/// Plain hair, a braid or a dreadlock. In a request, `NONE` keeps what the strand has.
enum class Texture_Type { NORMAL, TRECCIA, RASTA, NONE };

/// The parameter of a strand's request for its texture.
struct TextureInfo {
    int materialIndex = 0;
    int curlIndex = 0;
    Texture_Type type = Texture_Type::NORMAL;
    bool isBelowHalf = false;
};

using Textures = std::vector<std::shared_ptr<Texture>>;

/// One texture for each curl index. In content: the start that their names share before that number.
struct CurlFamily {
    Textures textures;
};

template <>
struct FieldType<CurlFamily> {
    static void Read(const Json& json, CurlFamily& family, Linker& linker);
};

/// Holds every texture that a strand can wear.
class HairTextureHandler final : public OrluxBehaviour {
public:
    using Texture_Type = ringlets::Texture_Type;

    void Describe(Fields& fields) override;

    /// Null for the type `NONE`.
    std::shared_ptr<Texture> GetHairTex(int index, int curlIndex, Texture_Type type, bool shortTex) const;
    std::shared_ptr<Texture> GetTreccia(bool shortTex) const;
    std::shared_ptr<Texture> GetRasta(bool shortTex) const;
    std::shared_ptr<Texture> GetHairBaseTex(int index) const { return HairBaseTexture.at(index); }
    void NullAllReferences();

private:
    Textures HairBaseTexture, Treccia, Rasta, TrecciaShort, RastaShort;
    std::array<CurlFamily, kTextureFamilyCount> CurledTex, CurledTex_Short;
};

}  // namespace ringlets
