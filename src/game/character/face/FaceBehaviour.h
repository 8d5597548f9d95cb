#pragma once

#include <vector>

#include "game/character/face/FaceElements.h"

namespace ringlets {

/// Knows the face's elements, and lets the shower wash them off once there is enough foam on the head.
class FaceBehaviour final : public OrluxBehaviour, public IListener {
public:
    void OnCreate() override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override {
        CheckForReset();
    }

    // An accessory has come onto the head, or left it. Only shampoo bubbles count.
    void EvaluateNewAttachable(const Ref<Component>& accessory);
    void RemoveOldAttachable(const Ref<Component>& accessory);

    std::vector<Ref<SingleFaceElement>> GetFaceElements() const { return FaceElems; }
    /// Whether the face may be washed clean.
    bool GetCleanFlag() const { return CleanFlag; }
    void CheckForReset();

private:
    std::vector<Ref<SingleFaceElement>> FaceElems;
    int NumBubbles = 0;
    bool CleanFlag = false;
};

}  // namespace ringlets
