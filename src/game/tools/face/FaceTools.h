#pragma once

#include <vector>

#include "game/accessories/AttachableRemoval.h"

namespace ringlets {

class CheekElement;
class ParticleSystem;
class SingleSoundHandler;

/// The powder puff, which makes the cheeks blush.
class FaceToolPowder final : public HairTool {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void InitializeData(bool forceInitialization) override;
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;
    void Discard() override;

private:
    void ShowCloud();

    Ref<ParticleSystem> Nuvolette;  // a template, until the tool is created and makes its own copy
    Ref<SingleSoundHandler> singleSoundHandler;
    std::vector<Ref<CheekElement>> Cheeks;
};

/// The sponge, which wipes make-up and dirt off the face, and accessories with them.
class FaceToolRemoval final : public AttachableRemoval {
public:
    void Describe(Fields& fields) override;
    void MoveActions(const MyTouch& t) override;
    void EndActions(const MyTouch&) override { StopFilter(); }
    bool RemoveFaceElements() override;

private:
    Ref<SingleSoundHandler> singleSoundHandler;
};

}  // namespace ringlets
