#pragma once

#include "engine/render/SpriteRenderer.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Something on the face that tools make appear and fade. Its only state is its sprite's colour.
class SingleFaceElement : public OrluxBehaviour {
public:
    void Describe(Fields& fields) override;

    /// Fades it by one step.
    virtual void DirectRemove();
    /// The same when it lies within `reach` of the point; answers whether it does.
    bool CheckAndRemove(float reach, float x, float y);

    Ref<SpriteRenderer> sRender;

protected:
    bool IsWithin(float reach, Vec2 point) const { return Distance2D(Owner().Position2D(), point) <= reach; }
    void Strengthen(float step);
    static void Fade(const Ref<SpriteRenderer>& renderer);
};

/// The blush of one cheek.
class CheekElement final : public SingleFaceElement {
public:
    void AddAlpha(float reach, float x, float y);
};

/// Lipstick.
class LipElement final : public SingleFaceElement {
public:
    void AddAlpha(float reach, float x, float y, const Color& colour);
};

/// The cannon's dirt and the bolt's soot.
class DirtyFaceElement final : public SingleFaceElement, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;
    void DirectRemove() override;

    void SetAfterCannon() { sRender->color.a = 1; }
    void SetAfterBolt() { sRender2->color.a = 1; }

    Ref<SpriteRenderer> sRender2;        // the soot
    Ref<SpriteRenderer> sRenderSpecial;  // optional
};

}  // namespace ringlets
