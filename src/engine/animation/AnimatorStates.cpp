/*
 * Reads an animator's states and transitions from JSON objects, whose keys are the state names and
 * the conditions. A state's clip is read from the same object as its "on" and "next", so
 * ExpectMembers lists the members of both.
 */
#include "engine/animation/AnimatorStates.h"

#include "engine/animation/JsonMembers.h"
#include "engine/assets/ContentError.h"

namespace ringlets {

namespace {

// "speed=2" waits for speed to be 2, "!open" for open to be 0, and plain "open" for it to be 1.
AnimatorTransition ReadTransition(const std::string& condition, const std::string& state) {
    if (condition.starts_with('!')) return {condition.substr(1), 0, state};
    const std::vector<std::string> sides = Split(condition, '=');
    return sides.size() == 2 ? AnimatorTransition{sides[0], AsInt(sides[1]), state}
                             : AnimatorTransition{condition, 1, state};
}

AnimatorState ReadState(const std::string& name, const Json& json) {
    ExpectMembers(json, {"keys", "calls", "duration", "loop", "on", "next"});
    AnimatorState state{.name = name, .clip = Clip::Read(json), .next = AsString(Member(json, "next"))};
    if (json.contains("on")) state.on = ReadValue<AnimatorTransitions>(json["on"]);
    return state;
}

}  // namespace

void FieldType<AnimatorTransitions>::Read(const Json& json, AnimatorTransitions& transitions, Linker&) {
    ExpectJson(json.is_object(), json, "an object from conditions to states");
    transitions.list.clear();
    for (const auto& [condition, state] : json.items())
        transitions.list.push_back(ReadTransition(condition, AsString(state)));
}

void FieldType<AnimatorStates>::Read(const Json& json, AnimatorStates& states, Linker&) {
    ExpectJson(json.is_object(), json, "an object of states by name");
    // Built aside and swapped in at the end: copies that share the old list keep it, and a state
    // that fails to read leaves it in place.
    auto list = std::make_shared<std::vector<AnimatorState>>();
    for (const auto& state : json.items()) {
        list->push_back(Within(state.key(), [&] { return ReadState(state.key(), state.value()); }));
    }
    states.list = std::move(list);
}

}  // namespace ringlets
