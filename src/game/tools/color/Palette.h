#pragma once

#include "game/tools/ISelectable.h"
#include "game/tools/TouchParent.h"

namespace ringlets {

/// A swatch of a palette. It posts its bare gradient, which the cards' listeners ignore.
class SpecialGradientColor final : public TouchParent, public ISelectable {
public:
    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;
    void Selected() override;
    void Deselected() override;

    void ColorSelection();

private:
    Gradient gradient;
};

/// Holds swatches as its children, and soon selects the first.
class Palette final : public OrluxBehaviour {
public:
    void OnFirstFrame() override;
    void InitializeColor() { Owner().Child(0).GetComponent<SpecialGradientColor>()->ColorSelection(); }
};

}  // namespace ringlets
