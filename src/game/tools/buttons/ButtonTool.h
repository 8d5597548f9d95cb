#pragma once

#include "game/tools/ISelectable.h"
#include "game/tools/TouchParent.h"

namespace ringlets {

class SingleSoundHandler;

/// A tool's button on the table: a press posts its event, and it refuses presses while it is selected.
class ButtonTool : public TouchParent, public ISelectable {
public:
    ButtonTool() { ObjectType = Type::StrumentoFuturo; }

    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;

    /// Posts the button's event, with its sound when `init` is set.
    void InstantiateMe(bool init);

    void Selected() override { Active = true; }
    void Deselected() override { Active = false; }
    bool isActive() const { return Active; }

protected:
    /// Settles the range of the select animation, the first time.
    virtual void CheckAndSetScale();
    /// With `atHalf` the size is reached after half the time.
    Routine ScaleUp(float duration, bool atHalf) { return Scale(StartScale, FinalScaleUp, duration, atHalf); }
    Routine ScaleDown(float duration, bool atHalf) {
        return Scale(FinalScaleUp, StartScale, duration, atHalf);
    }
    /// Starts one of those two in place of the one that runs.
    void Rescale(Routine scaling);

    static constexpr float kUnmeasured = -1;

    Ref<SingleSoundHandler> ButtonSound;
    bool Active = false;
    bool PressedByUser = false;
    float StartScale = kUnmeasured;
    float FinalScaleUp = kUnmeasured;

private:
    Routine Scale(float from, float to, float duration, bool atHalf);

    EventBase eventSelected;
    RoutineHandle rescaling;
};

}  // namespace ringlets
