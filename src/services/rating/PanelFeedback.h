#pragma once

#include "services/rating/PanelRateElement.h"

namespace ringlets {

class Button;
class InputField;

/// The page on which a parent writes what could be better. It sends once.
class PanelFeedback final : public PanelRateElement {
public:
    void OnCreate() override;
    void OnSendClicked();

    Signal<const std::string&> OnClick;

private:
    Ref<InputField> feedback;
    Ref<Button> button;
};

/// A page with one button that leads to the store.
class PanelStoreRate final : public PanelRateElement {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnVoteClicked() { OnClick.Raise(); }

    Signal<> OnClick;

private:
    std::shared_ptr<Sprite> playStore;
};

}  // namespace ringlets
