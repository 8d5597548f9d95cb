#pragma once

#include "game/table/ScrollMenuComponent.h"

namespace ringlets {

/// An arrow beside the slot lights. It shows that the table slides, and a touch slides it by one slot.
class TableArrow final : public TouchObject2D, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) override;
    bool TouchBegan(const MyTouch& t) override;

private:
    Ref<ScrollMenuComponent> table;
    Ref<SceneObject> picture;
    int direction = 1;  // -1 leads to the slot before
    int lastSlot = 0;   // where it has nothing more to point at
};

}  // namespace ringlets
