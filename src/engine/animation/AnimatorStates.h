#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace ringlets {

/// A way out of a state, open while a parameter has a value.
struct AnimatorTransition {
    std::string parameter;
    int value = 1;  // a set trigger or a true bool is 1
    std::string state;
};

/// Written {"trigger": "State", "bool": ..., "!bool": ..., "int=2": ...}.
struct AnimatorTransitions {
    std::vector<AnimatorTransition> list;
};

struct AnimatorState {
    std::string name;
    Clip clip;
    AnimatorTransitions on;
    std::string next;  // entered when the clip ends
};

/// An animator's states in their written order, shared between its copies.
struct AnimatorStates {
    std::shared_ptr<const std::vector<AnimatorState>> list = std::make_shared<std::vector<AnimatorState>>();
};

template <>
struct FieldType<AnimatorTransitions> {
    static void Read(const Json& json, AnimatorTransitions& transitions, Linker&);
};

template <>
struct FieldType<AnimatorStates> {
    static void Read(const Json& json, AnimatorStates& states, Linker&);
};

}  // namespace ringlets
