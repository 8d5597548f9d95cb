#pragma once

#include <string>

#include "framework/panels/PanelBase.h"

namespace ringlets {

class PanelFeedback;
class PanelLocalRate;
class PanelRateElement;

/// What a parent wrote, as it goes to the maker.
struct FeedbackClass {
    std::string ToJson() const;

    std::string app_name;
    std::string app_version;
    std::string feedback;
    int vote = 0;
};

/// Asks for stars. Four or five lead to the store, fewer to the feedback page, and both to a thank-you.
class PanelRate final : public PanelBase {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Register() override;
    void Unregister() override;

    void PanelLocalClick(int vote);
    void PanelFeedbackClick(const std::string& feedback);
    void SetFeedbackPage();
    void ClosePanel();

private:
    void ShowOnly(const Ref<PanelRateElement>& shown);
    void OnClosing();
    Routine ChangeView(Ref<PanelRateElement> exiting, Ref<PanelRateElement> entering);
    Routine SubmitRate();
    Routine ShowFinalMessageAndClose(Ref<PanelRateElement> exiting, float delayBeforeClose);

    Ref<PanelLocalRate> panelLocalRate;
    Ref<PanelFeedback> panelFeedback;
    Ref<PanelRateElement> panelFinalMessage;
    float delayBeforeChangeView = 0;  // seconds
    float delayBeforeClosing = 0;     // seconds, real
    bool automaticClosePanel = false;
    int _vote = 0;
};

}  // namespace ringlets
