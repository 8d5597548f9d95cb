#pragma once

#include <array>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "game/tools/ISelectable.h"

namespace ringlets {

/// Owns the current tool. It hears the tool buttons, whose parameter says whether the player pressed
/// them, and replaces the tool with a copy of that button's template.
class ToolHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component> sender,
                 const Param& param) override;

    /// Keeps the tool when `Sender` is its button already.
    void CheckAndSwitchTool(const Ref<Component>& Sender, const Ref<SceneObject>& newTool);
    void ActivateNewTool(const Ref<Component>& Sender, const Ref<SceneObject>& newTool);
    void DestroyCurrentTool();
    void RefreshCurrentObject();

    static constexpr std::size_t kToolCount = 27;

private:
    void DestroyToolObject();

    std::array<Ref<SceneObject>, kToolCount> templates;
    bool PermanentTool = false;  // the last switch was to a texture tool
    Ref<ISelectable> currentSelectedTool;
    Ref<SceneObject> currentToolObject;
    Ref<SceneObject> currentPrefab;
};

}  // namespace ringlets
