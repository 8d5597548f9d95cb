#pragma once

#include <vector>

#include "game/tools/StrandTool.h"

namespace ringlets {

/// A tool that changes the look of the strands, and sounds whenever one of them reports a change.
class ShapeTool : public StrandTool {
public:
    void Describe(Fields& fields) override;

private:
    Feedback HitFeedback() const override { return {EventGame::evCurlSmooth, 0.4f, 0.5f}; }
};

/// Winds the hair tighter the longer it stays on it.
class HairToolCurl final : public ShapeTool {
public:
    void MoveActions(const MyTouch&) override {
        head->ApplyCurl(HairListType::ALL, currentPosition, Distance);
    }
};

/// Irons the hair straight, and hums while it is held.
class HairToolSmooth final : public ShapeTool {
public:
    void Describe(Fields& fields) override;
    void MoveActions(const MyTouch&) override {
        head->ApplySmooth(HairListType::ALL, currentPosition, Distance);
    }

private:
    Ref<SingleSoundHandler> HitSound() const override;

    std::vector<Ref<SingleSoundHandler>> Audio;  // the last of several is never drawn
};

/// Crimps the hair.
class HairToolDeformer final : public ShapeTool {
public:
    void MoveActions(const MyTouch&) override {
        head->ApplyDeformer(HairListType::ALL, currentPosition, Distance, MinDeformation, MaxDeformation);
    }

private:
    static constexpr float MinDeformation = 7.8f;
    static constexpr float MaxDeformation = 8.4f;
};

/// Gives the hair one kind of texture.
template <Texture_Type kTexture>
class HairTextureTool : public ShapeTool {
public:
    void MoveActions(const MyTouch&) override {
        head->ApplyChangeTexture(HairListType::ALL, currentPosition, Distance, kTexture);
    }

private:
    Feedback HitFeedback() const override { return {EventGame::evNewTextureOk, 0.05f, 0.2f}; }
};

/// Undoes braids and dreadlocks.
class HairToolNormal final : public HairTextureTool<Texture_Type::NORMAL> {};
/// Braids the hair.
class HairToolTreccia final : public HairTextureTool<Texture_Type::TRECCIA> {};
/// Twists the hair into dreadlocks.
class HairToolRasta final : public HairTextureTool<Texture_Type::RASTA> {};

}  // namespace ringlets
