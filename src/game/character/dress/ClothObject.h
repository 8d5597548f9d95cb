#pragma once

#include "game/accessories/DraggableObject.h"
#include "game/character/dress/ClothAssetBundle.h"

namespace ringlets {

/// A dress on the table: it is worn when it is dropped on the body, and falls away anywhere else.
class ClothObject final : public DraggableObject {
public:
    void Describe(Fields& fields) override;

    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch& t) override;
    void TouchEnded(const MyTouch& t) override;

private:
    bool IsOnTheBody() const;
    void PutOn();

    Ref<ClothAssetBundle> clothBundle;
};

}  // namespace ringlets
