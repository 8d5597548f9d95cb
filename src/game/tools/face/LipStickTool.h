#pragma once

#include <vector>

#include "game/tools/HairTool.h"

namespace ringlets {

class LipElement;
class LipStainObject;
class SpriteRenderer;

/// The lipstick, which paints the lips in the colour of the chosen stain.
class LipStickTool final : public HairTool {
public:
    void Describe(Fields& fields) override;
    void OnDestroy() override;
    void Register() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;
    void InitializeData(bool forceInitialization) override;
    bool BeganActions(const MyTouch& t) override;
    void MoveActions(const MyTouch&) override;
    void TouchEnded(const MyTouch& t) override;

private:
    Ref<SpriteRenderer> tip;  // of the picture under the finger
    std::vector<Ref<LipElement>> Lips;
    Ref<LipStainObject> CurrentSelected;
    Color currentColor;
};

}  // namespace ringlets
