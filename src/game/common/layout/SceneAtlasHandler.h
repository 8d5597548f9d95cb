#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/touch/TouchObject2D.h"

namespace ringlets {

/// Finds a sprite by name in the scene's atlases of low or high definition.
class SceneAtlasHandler final : public OrluxBehaviour {
public:
    /// The first one of the scene, while it lives.
    static Ref<SceneAtlasHandler>& Instance() { return AppState<Ref<SceneAtlasHandler>>(); }

    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Null when no atlas has it.
    std::shared_ptr<Sprite> AskForCorrectSprite(std::string_view spriteName) const;

private:
    std::vector<std::string> LowDefinition, HighDefinition;
    bool lowDef = false;
};

/// A marker for a sprite that comes from such an atlas.
class SpriteRecover final : public OrluxBehaviour {};

/// A touch object for an interface panel. The interface takes its touches, so it never registers.
class ModPanelTouch : public TouchObject2D {
public:
    void OnFirstFrame() override {}
    void Register() override {}
    void Unregister() override {}
};

/// The same for an interface button.
class ModButtonBaseTouch final : public ModPanelTouch {};

}  // namespace ringlets
