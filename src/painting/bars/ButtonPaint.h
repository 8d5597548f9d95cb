#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiImage.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "painting/bars/CharacterSoundPlayer.h"

namespace ringlets {

/// A button of a painting bar, of which each bar has at most one selected.
class ButtonPaint : public OrluxBehaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    void OnFirstFrame() override;
    void OnPointerDown(const PointerEvent& eventData) override {}
    void OnPointerUp(const PointerEvent& eventData) override { SendEvent(false); }

    /// Tells its bar that it was chosen: by a finger or, with `def`, as the bar's default.
    virtual void SendEvent(bool def) {}
    virtual void Deselected() { isSelected = false; }
    virtual void Selected() { isSelected = true; }

    bool IsSelected() const { return isSelected; }
    /// A button is its bar's default only once: true for every later such choice.
    bool HasBeenDefaultSelected(bool def) { return def && std::exchange(_alreadyDefSelected, true); }

protected:
    Ref<CharacterSoundPlayer> Player;
    Ref<UiImage> ImRender;

private:
    bool isSelected = false;
    bool _alreadyDefSelected = false;
};

}  // namespace ringlets
