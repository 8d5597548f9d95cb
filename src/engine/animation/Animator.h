#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStates.h"
#include "engine/animation/BoundClip.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace ringlets {

/// Plays one clip at a time on its object, and moves between them as its parameters say. It starts
/// in its first state each time it is enabled.
class Animator final : public Component {
public:
    static constexpr FramePhase kPhase = FramePhase::Animation;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    bool Advance();

    // Parameters take effect at the next update, and one that no transition reads is ignored.

    /// The trigger stays set until a transition uses it up.
    void SetTrigger(std::string_view name) { SetInteger(name, 1); }
    void ResetTrigger(std::string_view name) { SetInteger(name, 0); }
    void ResetAllTriggers();
    void SetBool(std::string_view name, bool value) { SetInteger(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Enters a state from its start, whatever the transitions say. An unknown name throws.
    void Play(std::string_view state);
    const std::string& StateName() const { return State().name; }
    /// Seconds that the current state's clip lasts.
    float StateLength() const { return State().clip.duration; }

    float speed = 1;

private:
    const AnimatorState& State() const { return states.list->at(current); }
    std::size_t IndexOf(std::string_view state) const;
    void Enter(std::size_t state);
    bool IsTrigger(const std::string& parameter) const { return !parameters.contains(parameter); }
    bool TakeTransition(const AnimatorTransitions& transitions);

    AnimatorStates states;
    AnimatorTransitions fromAnyState;
    Json parameters;  // the bools and ints, with their first values
    bool realTime = false;

    std::map<std::string, int, std::less<>> values;
    std::vector<BoundClip> clips;
    std::size_t current = 0;
    Playhead playhead;
};

}  // namespace ringlets
