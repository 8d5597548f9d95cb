/*
 * Runs a state machine in which each state plays one clip. OnCreate fills in the first parameter
 * values, checks the state names and binds the clips in the order of the states, so `current`
 * indexes both lists. Advance takes at most one transition by parameter, may go on to the next
 * state of a clip that has ended, then lets the current clip write its values and make its calls.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/PhaseList.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Clock.h"

namespace ringlets {

void Animator::Describe(Fields& fields) {
    fields("states", states);
    fields("on", fromAnyState);
    fields("parameters", parameters);
    fields("speed", speed);
    fields("realTime", realTime);
    fields.Method("SetTrigger", this, &Animator::SetTrigger);
    fields.Method("Play", this, &Animator::Play);
}

void Animator::OnCreate() {
    for (const auto& [name, value] : parameters.items()) {
        // A value set before creation stays, since try_emplace does not overwrite it.
        values.try_emplace(name, value.is_boolean() ? int{AsBool(value)} : AsInt(value));
    }
    Within(Owner().Path(), [this] {
        // Called for its throw alone: an unknown state fails at creation, not when the transition
        // is first taken.
        for (const AnimatorTransition& transition : fromAnyState.list) IndexOf(transition.state);
        for (const AnimatorState& state : *states.list) {
            Within(state.name, [&] {
                for (const AnimatorTransition& transition : state.on.list) IndexOf(transition.state);
                if (!state.next.empty()) IndexOf(state.next);
                clips.emplace_back(state.clip, Owner());
            });
        }
    });
}

void Animator::OnEnable() {
    // Fewer clips than states means that binding did not finish; the animator then enters no state
    // and joins no phase list.
    if (clips.empty() || clips.size() < states.list->size()) return;
    Enter(0);
    PhaseList<Animator>::Add(*this);
}

bool Animator::Advance() {
    if (!TakeTransition(fromAnyState)) TakeTransition(State().on);
    if (playhead.HasEnded() && !State().clip.loops && !State().next.empty()) Play(State().next);

    // A call may enter another state, which must not disturb the step in progress.
    const BoundClip& clip = clips[current];
    const float seconds = speed * (realTime ? TheClock().RealDeltaTime() : DeltaTime());
    // The copy replays the same seconds to report its stretches. The member has moved by then, so
    // a Play from within a call has the last word on it.
    Playhead before = playhead;
    playhead.Advance(seconds);
    before.Advance(seconds, [&clip](const Playhead::Stretch& stretch) {
        clip.Show(stretch.to);
        clip.Call(stretch);
    });
    return true;
}

bool Animator::TakeTransition(const AnimatorTransitions& transitions) {
    // The first match in the list wins. A parameter that was never set reads as 0, so "!name"
    // matches it.
    for (const auto& [parameter, value, state] : transitions.list) {
        if (GetInteger(parameter) != value) continue;
        // A bool or an int keeps its value, and would start its state over in every frame.
        if (!IsTrigger(parameter) && state == StateName()) continue;
        if (IsTrigger(parameter)) ResetTrigger(parameter);
        Play(state);
        return true;
    }
    return false;
}

void Animator::ResetAllTriggers() {
    // An erased trigger reads as 0, which is unset; the declared bools and ints keep their values.
    std::erase_if(values, [this](const auto& entry) { return IsTrigger(entry.first); });
}

void Animator::SetInteger(std::string_view name, int value) {
    values[std::string{name}] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void Animator::Play(std::string_view state) {
    Enter(IndexOf(state));
}

void Animator::Enter(std::size_t state) {
    current = state;
    playhead = {State().clip.duration, State().clip.loops};
}

std::size_t Animator::IndexOf(std::string_view state) const {
    for (std::size_t i = 0; i < states.list->size(); ++i) {
        if ((*states.list)[i].name == state) return i;
    }
    throw Error{Concat("the animator has no state \"", state, "\"")};
}

}  // namespace ringlets
