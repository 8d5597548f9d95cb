#pragma once

#include <string>

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Decides when the rating panel is offered, and delivers the feedback that it collects.
class UserRatingHandler final : public Singleton<UserRatingHandler>, public IListener {
public:
    void OnCreate() override;
    void Register() override;
    void OnQuit() override;
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component> sender,
                 const Param& param) override;

    /// Counts one play.
    void IncreaseCounter();
    /// Offers the panel, or sends the feedback that is waiting, when it is due and the device is online.
    Task<> TryToShowPanel();
    void ShowPanelRate();
    Routine SendFeedbackToServer(std::string feedback);

private:
    bool IsDue() const;
    void OnPanelClosed();

    int intervalClose = 3;  // days
    int intervalVote = 30;  // days
    int gameSceneLoadNecessary = 3;
    bool isPanelOpen = false;
    std::string uploading;  // the feedback that is on its way, if any
};

}  // namespace ringlets
