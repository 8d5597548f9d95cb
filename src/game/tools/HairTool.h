#pragma once

#include <optional>
#include <vector>

#include "engine/audio/SoundInstance.h"
#include "game/tools/TouchParent.h"

namespace ringlets {

class FaceBehaviour;
class HairHead;
class SingleFaceElement;

/// The base of every tool and accessory. It takes a finger anywhere, if the gate agrees, and calls
/// `MoveActions` each frame with `currentPosition` and `delta` set.
class HairTool : public TouchParent, public IListener {
public:
    /// The depth of the tools' particles.
    static constexpr float ZHair = -15;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnDestroy() override { StopFilter(); }
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    bool BeganActions(const MyTouch& t) override;
    void TouchMoved(const MyTouch& t) override;
    void ResetPosition(const MyTouch& t) override;

    /// Looks for the head and the face, unless it has them.
    virtual void InitializeData(bool forceInitialization);
    /// Fades what lies on the face within reach; answers whether anything does.
    virtual bool RemoveFaceElements();

    /// For a sound that every hit asks for: plays it now and once more after a random delay, and
    /// ignores the calls in between.
    void HairSoundFilter(float minDelay, float maxDelay, const SoundInstance& sound);
    void StopFilter() { Stop(RefAudioFilter); }

    /// Where in the world the finger is, during a stroke.
    std::optional<Vec2> StrokePoint() const;

    float Distance = 1.45f;  // its reach, in world units

protected:
    virtual Routine ReproduceHairSound(SoundInstance sound, float minDelay, float maxDelay);

    Vec3 previousPosition{0};
    Vec3 currentPosition{0};
    Ref<HairHead> head;
    bool DoBeard = false;  // the head is an animal's
    Ref<FaceBehaviour> face;
    std::vector<Ref<SingleFaceElement>> FaceElems;
    RoutineHandle RefAudioFilter;
};

}  // namespace ringlets
