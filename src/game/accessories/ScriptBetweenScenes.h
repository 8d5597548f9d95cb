#pragma once

#include "game/accessories/AttachableOrderHandler.h"

namespace ringlets {

/// Makes the order handler, unless the character has brought one back from the photo.
class ScriptBetweenScenes final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields("Prefab", Prefab);
    }

    void OnCreate() override {
        OrluxBehaviour::OnCreate();
        if (!FindComponent<AttachableOrderHandler>()) Instantiate(Prefab);
    }

private:
    Ref<SceneObject> Prefab;
};

}  // namespace ringlets
