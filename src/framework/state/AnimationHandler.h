/*
 * Carries animation calls from an animator's clips to the handler on the same object. A clip calls
 * one of the relay's four named methods with a string. The relay passes it to the
 * `IAnimationHandler` that the base class looked up at creation, splitting the string first when
 * it reports an event inside the animation. Nothing is queued, so the handler runs within the
 * clip's call.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Hears what an animation does.
class IAnimationHandler {
public:
    virtual void AnimationStart(std::string_view animationName) = 0;
    virtual void AnimationComplete(std::string_view animationName, int loopCount) = 0;
    virtual void AnimationEvent(std::string_view animationName, std::string_view eventName) = 0;
    virtual void AnimationEnd(std::string_view animationName) = 0;

protected:
    // Not virtual and not public: code that holds this interface cannot delete the object through
    // it.
    ~IAnimationHandler() = default;
};

/// The base of what reports an animation to the `IAnimationHandler` of its own object.
class AnimationHandler : public OrluxBehaviour {
public:
    // Looked up once, so the handler must be on the object by now; the relay calls it without a
    // check.
    void OnCreate() override { animationObject = GetInterfaceComponent<IAnimationHandler>(); }

protected:
    Ref<IAnimationHandler> animationObject;
};

/// Reports an animator's clips. They call it with the animation's name, or "animation/event".
class AnimatorEventRelay final : public AnimationHandler {
public:
    void Describe(Fields& fields) override {
        AnimationHandler::Describe(fields);
        fields.Method("Anim_AnimationStarted", this, &AnimatorEventRelay::Anim_AnimationStarted);
        fields.Method("Anim_AnimationCompleted", this, &AnimatorEventRelay::Anim_AnimationCompleted);
        fields.Method("Anim_AnimationEvent", this, &AnimatorEventRelay::Anim_AnimationEvent);
        fields.Method("Anim_AnimationEnded", this, &AnimatorEventRelay::Anim_AnimationEnded);
    }

    void Anim_AnimationStarted(const std::string& animEvent) { animationObject->AnimationStart(animEvent); }
    void Anim_AnimationCompleted(const std::string& animEvent) {
        // The clip hands over just a name, so the loop count is reported as 0.
        animationObject->AnimationComplete(animEvent, 0);
    }
    void Anim_AnimationEnded(const std::string& animEvent) { animationObject->AnimationEnd(animEvent); }
    void Anim_AnimationEvent(const std::string& animEvent) {
        const auto names = Split(animEvent, '/');
        // "walk/step" gives "walk" and "step"; plain "walk" has no second part and gives an empty
        // event name.
        animationObject->AnimationEvent(names.front(), names.size() > 1 ? names.back() : "");
    }
};

}  // namespace ringlets
