#pragma once

#include "framework/touch/TouchObject2D.h"

namespace ringlets {

class Animator;
class DefaultObjectHandler;
class HelpPortraitHandler;
class SceneResizer;
class ScrollMenuComponent;
class SkeletonButtonTool;

/// Leads through the first makeover: pick the comb, comb, touch the portrait, slide the table. Its
/// animator shows the steps, and whatever a step does not need is locked meanwhile.
class TutorialHandler final : public TouchObject2D, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param&) override;
    void TouchEnded(const MyTouch& t) override;

    /// Whether the tutorial is still to begin.
    bool CheckTutorial() const;

private:
    /// What it waits for.
    enum class Step { Start, Comb, Combing, Portrait, Swipe, Nothing };

    void Step0();
    void Step1();
    void ActivatedStep2() { step = Step::Combing; }
    void Step2(const MyTouch& t);
    void Step3();
    void Step4();
    Routine UnlockSwipe();
    void SetOtherToolsEnabled(bool enabled);
    Ref<Animator> Show() const;

    Ref<ScrollMenuComponent> Scroll;
    int combSlot = 1;
    Ref<HelpPortraitHandler> helpPortraitHandler;
    Ref<DefaultObjectHandler> DefaultObjHandler;
    Ref<SceneResizer> resizer;
    Ref<SkeletonButtonTool> Ricrescita, Rasoio, Forbici, Spazzola, Lametta;
    Step step = Step::Start;
};

}  // namespace ringlets
