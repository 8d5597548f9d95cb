#pragma once

#include <vector>

#include "framework/panels/PanelBase.h"

namespace ringlets {

/// The parental gate: a small sum, with three tries.
class PanelKidsControl final : public PanelBase {
public:
    static constexpr int NumberMaxOfAttempts = 3;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void ComponentsSetup(const Data_UIManager& data) override;
    void OutAnimationEnd() override;

    void buttonNumberPressed(int number);
    void GenerateNewOperation();
    void Deactivate() { Hide(); }
    void DeactivateOnClose() { Hide(); }

    /// `YES` at a right answer and `CLOSE` once it has left; otherwise `FAILED` once it has left.
    Signal<PossibleResponses> OnResponse;

private:
    void OnCloseButton() override;
    void Pass();
    Routine Refuse();

    Ref<Text> operation;
    std::vector<Ref<UiImage>> numberButtons;  // for 1, 2, 3 and so on
    int NumberOfAttempts = 0;
    int result = 0;
    bool animationRun = false;
    bool _endedOk = false;
};

}  // namespace ringlets
