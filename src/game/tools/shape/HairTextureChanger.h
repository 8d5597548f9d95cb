#pragma once

#include <memory>
#include <vector>

#include "game/tools/HairTool.h"

namespace ringlets {

class Texture;

/// Steps every `TextureSwapper` under the finger through its textures.
class HairTextureChanger final : public HairTool {
public:
    void Describe(Fields& fields) override;
    void TouchMoved(const MyTouch& t) override;

private:
    std::vector<std::shared_ptr<Texture>> textures;
};

}  // namespace ringlets
