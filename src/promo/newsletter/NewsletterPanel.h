#pragma once

#include "promo/newsletter/NewsletterProvider.h"

namespace ringlets {

class Button;
class CanvasGroup;
class InputField;

/// A form that takes an address for the newsletter, and hears how its sign-up ends.
class NewsletterSubscriber : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

protected:
    virtual void Subscribe();
    virtual void Delay();
    virtual void OnSubscribeSuccess() = 0;
    virtual void OnUpdateSuccess() = 0;
    virtual void OnError(const NewsletterProvider::Response& response) = 0;

private:
    Ref<InputField> inputField;
    Ref<Button> subscribeButton, delayButton;
};

/// That form as a panel. It closes once, with a message that tells the outcome.
class NewsletterPanel final : public NewsletterSubscriber {
public:
    void Describe(Fields& fields) override;

private:
    void Subscribe() override;
    void Delay() override;
    void OnSubscribeSuccess() override;
    void OnUpdateSuccess() override { OnSubscribeSuccess(); }
    void OnError(const NewsletterProvider::Response& response) override;

    /// False when the panel has had its outcome already.
    bool Conclude();
    Routine ShowSuccess();
    void ClosePanel();

    Ref<CanvasGroup> canvasSubscribe, canvasWait;
    bool isConcluded = false;
};

}  // namespace ringlets
