#pragma once

#include <memory>
#include <vector>

#include "game/tools/buttons/SkeletonButtonTool.h"

namespace ringlets {

struct Sprite;

/// One of the texture button's three choices. It does not ask the gate.
class TextureSelection final : public ButtonTool {
public:
    void Describe(Fields& fields) override;
    bool TouchBegan(const MyTouch& t) override;

    /// Pops up, or goes.
    void SetOrDestroy(bool set);
    void Selected() override;
    void Deselected() override;

private:
    std::shared_ptr<Sprite> ImageOn, ImageOff;
};

/// The button of the texture tools: it opens into plain, braids and dreadlocks, and starts with plain.
class TextureTool final : public SkeletonButtonTool, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;
    bool BeganActions(const MyTouch& t) override;

    void SetDefault() { Buttons.at(0)->InstantiateMe(true); }
    void SetChoicesShown(bool shown);

private:
    void SkeletonAnimationState_Event(const std::string& name) override;

    std::vector<Ref<TextureSelection>> Buttons;
    Ref<SingleSoundHandler> AudioPlayer;
    std::size_t texAppeared = 0;
};

}  // namespace ringlets
