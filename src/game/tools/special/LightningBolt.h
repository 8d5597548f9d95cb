#pragma once

#include "game/tools/HairTool.h"

namespace ringlets {

class Rigidbody2D;
class SingleSoundHandler;

/// The lightning bolt, which the finger carries to the face and a spring takes back to the table.
class ToolLightningBolt final : public HairTool {
public:
    ToolLightningBolt() { ObjectType = Type::Doccia; }

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;
    bool BeganActions(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

private:
    Ref<SingleSoundHandler> takeSound;
    Ref<Rigidbody2D> rBody;
};

/// On the character's trigger: strikes when the bolt comes into it.
class BoltCollider final : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Ref<SceneObject> FaceCenter;
};

}  // namespace ringlets
