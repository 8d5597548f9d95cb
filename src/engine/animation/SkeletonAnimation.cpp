/*
 * Connects a rig's figure and animation state to the renderer. Advance moves the state on by
 * scaled time and poses the figure from it. Bounds and drawing then walk the same filtered slots,
 * so they agree on what is visible. Figure and State build the pair on demand, so other components
 * can use them before this one is enabled.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/animation/PhaseList.h"
#include "engine/core/Clock.h"

namespace ringlets {

void SkeletonAnimation::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("rig", rig);
    fields("skin", initialSkin);
    fields("animation", initialAnimation);
    fields("loop", loop);
    fields("defaultMix", defaultMix);
    fields("timeScale", timeScale);
    fields("color", color);
    fields.Method("Play", this, &SkeletonAnimation::Play);
    fields.Method("Loop", this, &SkeletonAnimation::Loop);
    fields.Method("QueueLoop", this, &SkeletonAnimation::QueueLoop);
}

void SkeletonAnimation::OnEnable() {
    Renderer::OnEnable();
    PhaseList<SkeletonAnimation>::Add(*this);
    Refresh();
}

Skeleton& SkeletonAnimation::Figure() {
    if (!skeleton) Build();
    return *skeleton;
}

AnimationState& SkeletonAnimation::State() {
    if (!state) Build();
    return *state;
}

void SkeletonAnimation::Build() {
    if (!rig) throw Error{Concat(Owner().Path(), ": a skeleton needs a \"rig\"")};
    skeleton.emplace(rig);
    state.emplace(*rig).defaultMix = defaultMix;
    if (!initialSkin.empty()) skeleton->SetSkin(initialSkin);
    if (!initialAnimation.empty()) state->SetAnimation(0, initialAnimation, loop);
}

bool SkeletonAnimation::Advance() {
    // With a timeScale of 2, a frame of 0.1 s moves the state by 0.2 s.
    State().Update(DeltaTime() * timeScale);
    Refresh();
    return true;
}

template <class Visit>
void SkeletonAnimation::ForEachShown(const Visit& visit) const {
    if (!skeleton) return;
    for (int slot = 0; slot < std::ssize(rig->slots); ++slot) {
        const Attachment* shown = skeleton->ShownAttachment(slot);
        // A fully transparent slot is left out of the bounds as well as the drawing.
        if (!shown || !shown->sprite || skeleton->ShownColor(slot).a <= 0) continue;
        visit(slot, *shown, skeleton->BoneMatrix(rig->slots[slot].bone) * shown->placement.Matrix());
    }
}

Bounds SkeletonAnimation::LocalBounds() const {
    std::optional<Bounds> all;
    ForEachShown([&all](int, const Attachment& shown, const Mat4& matrix) {
        const Bounds own = shown.sprite->LocalBounds().Transformed(matrix);
        // The first box starts the union, so the object's origin is not drawn in when no
        // attachment covers it.
        if (!all) all = own;
        all->Encapsulate(own.min);
        all->Encapsulate(own.max);
    });
    return all.value_or(Bounds{});
}

void SkeletonAnimation::Submit(DrawList& list) {
    ForEachShown([&](int slot, const Attachment& shown, const Mat4& matrix) {
        // The slot's material wins over the attachment's, and this renderer's own is the last
        // resort.
        const auto& custom = skeleton->SlotMaterial(slot) ? skeleton->SlotMaterial(slot) : shown.material;
        list.SetMaterial((custom ? custom : SharedMaterial()).get());
        list.SetTransform(Owner().WorldMatrix() * matrix);
        list.AddSprite(*shown.sprite, skeleton->ShownColor(slot) * color);
    });
}

}  // namespace ringlets
