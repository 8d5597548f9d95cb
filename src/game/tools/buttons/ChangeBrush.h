#pragma once

#include "game/tools/buttons/ButtonTool.h"

namespace ringlets {

/// Switches between the big and the small colour brush. It never keeps the finger.
class ChangeBrush final : public TouchParent {
public:
    ChangeBrush() { ObjectType = Type::StrumentoFuturo; }

    void Describe(Fields& fields) override;
    bool BeganActions(const MyTouch& t) override;

    bool ChangeCurrentBrush();

private:
    Ref<ButtonTool> BigBrush, SmallBrush;
};

}  // namespace ringlets
