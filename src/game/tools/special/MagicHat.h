#pragma once

#include <string>
#include <vector>

#include "game/tools/buttons/ButtonTool.h"

namespace ringlets {

class Animator;
class ParticleSystem;
class SkeletonAnimation;

/// The great hat that comes down on the head and leaves a stored hair style there, each in turn. Its
/// animator's clip calls the steps.
class ToolMagicHat final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;

    void StartAnimation();

private:
    void SkeletonAnimationState_Event(const std::string& name);
    void SetSbuffo();
    void SetHairStyle();
    void SendEndEvents();

    std::vector<std::string> HairStyles;
    std::string Sbuffo = "Sbuffo";
    Ref<SkeletonAnimation> skeletonAnimation;  // the puff that hides the head
    Ref<ParticleSystem> EffettoCappello;
    Ref<SingleSoundHandler> HeadAudio, MagicAudio;
    std::size_t currentIndex = 0;
};

/// The small hat on the table, which summons the great one.
class ToolHatButton final : public ButtonTool {
public:
    ToolHatButton() { ObjectType = Type::Speciale; }

    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;

private:
    Ref<ToolMagicHat> Hat;
    Ref<Animator> Ombra;
};

}  // namespace ringlets
