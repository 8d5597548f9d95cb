#pragma once

#include "game/tools/color/ColorCard.h"

namespace ringlets {

/// The cursor on the cards, which follows the finger and shows the colour under it.
class CardTargetHandler final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view, Ref<Component>, const Param& param) override;

private:
    void SetTargetColor();
    void SetTargetColorEnd();
    void ShowBigCursor(Color color);

    Ref<SceneObject> Container;  // child 0 is the big cursor, child 1 the small one
    ColorCardData newData;
};

}  // namespace ringlets
