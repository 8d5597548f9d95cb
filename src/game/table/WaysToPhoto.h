#pragma once

#include <string>
#include <vector>

#include "game/tools/TouchParent.h"

namespace ringlets {

class ScrollMenuComponent;
class SingleSoundHandler;
class SkeletonAnimation;
class TrackEntry;

/// The camera at the end of the table. It jumps when it first comes into view, and a tap starts the photo.
class ButtonPhotoCamera final : public TouchObject2D, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) override;
    void TouchEnded(const MyTouch& t) override;

    void JumpOut();

private:
    void SkeletonAnimationState_Event(const TrackEntry&, const std::string& name);

    std::string AnimIdle = "Idle";
    std::string AnimJumpOut = "JumpOut";
    std::string AnimPhoto = "Photo";
    Ref<SingleSoundHandler> PhotoAudio;

    Ref<SkeletonAnimation> skeletonAnimation;
    bool FirstTimeToSlot7 = false;
    bool InTransition = false;
};

/// Slides the table on towards the photo for as long as it is held. It does not ask the gate.
class ButtonArrowToPhoto final : public TouchParent, public IListener {
public:
    ButtonArrowToPhoto() { ObjectType = Type::BottoneScroll; }

    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        Stop(RefAutoMovement);
    }
    bool BeganActions(const MyTouch& t) override;
    void EndActions(const MyTouch&) override;

private:
    Routine Slide();

    Ref<ScrollMenuComponent> Table;
    RoutineHandle RefAutoMovement;
};

/// The lights at the end of the table. They come on over the last tenth of the way that `Destination`
/// has to go to the middle of the screen, and when it gets there the photo starts.
class CheckPhotoScene final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnUpdate() override;

private:
    void SetLit(std::size_t light, bool isLit);

    std::vector<Ref<SceneObject>> Luci;
    std::vector<Ref<SingleSoundHandler>> SuoniLuci;  // the first light has none
    Ref<SceneObject> Destination;
    float length = 0;
    bool LockUpdate = false;
};

/// A plain button to the photo.
class GoToPhoto final : public TouchObject2D {
public:
    void TouchEnded(const MyTouch&) override { Post(EventGame::evGoToPhoto); }
};

}  // namespace ringlets
