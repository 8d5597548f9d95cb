#pragma once

#include <vector>

#include "game/tools/StrandTool.h"

namespace ringlets {

class SingleSoundHandler;
class StartStopSoundHandler;

/// A tool that changes the look of the strands, and sounds whenever one of them reports a change.
class ShapeTool : public StrandTool {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

protected:
    /// The strands' report, and the seconds after which its sound repeats.
    struct Feedback {
        EventBase hit;
        float minDelay, maxDelay;
    };

    virtual Feedback HitFeedback() const { return {EventGame::evCurlSmooth, 0.4f, 0.5f}; }
    virtual Ref<SingleSoundHandler> HitSound() const { return singleSoundHandler; }

private:
    Ref<SingleSoundHandler> singleSoundHandler;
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
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override {
        head->ApplySmooth(HairListType::ALL, currentPosition, Distance);
    }
    void EndActions(const MyTouch& t) override;

private:
    Ref<SingleSoundHandler> HitSound() const override;

    std::vector<Ref<SingleSoundHandler>> Audio;  // the last of several is never drawn
    Ref<StartStopSoundHandler> startStopSoundHandler;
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
