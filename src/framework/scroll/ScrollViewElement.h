#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace ringlets {

/// An entry of a `RecyclableScrollView`: a header that opens and closes a body. It sizes itself, usually
/// with a layout group and a `ContentSizeFitter`.
class ScrollViewElement : public UiComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    bool Expanded() const { return expanded; }
    /// One that lacks a header or a body stays closed.
    void SetExpanded(bool value);

    /// Raised when it opens or closes.
    Signal<> OnExpand;

protected:
    virtual Routine OnExpanded();

private:
    bool CanExpand() const { return headerButton && body; }

    Ref<Button> headerButton;
    Ref<RectTransform> expandArrowRect;
    Ref<SceneObject> body;
    bool expanded = false;
};

}  // namespace ringlets
