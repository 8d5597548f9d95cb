/*
 * Steps through a list of character prefabs, one for each `evSwitchTest`. The old character is
 * deactivated and destroyed before the next is made, and `evStart` follows a second later.
 */
#pragma once

#include <vector>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// For test scenes: shows one character after another.
class CharacterSwitcher final : public OrluxBehaviour, public IListener {
public:
    static constexpr EventBase evSwitchTest{"evSwitchTest"};
    static constexpr EventBase evRefillLists{"evRefillLists"};

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override { Listen(evSwitchTest); }
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override { Switch(); }

    void Switch();
    void SendStartTest();

private:
    std::vector<Ref<SceneObject>> CharactersPrefab;
    // Wraps to 0 after the last prefab, so the list must not be empty.
    std::size_t startingIndex = 0;
    Ref<SceneObject> currentCharacter;
};

}  // namespace ringlets
