#pragma once

#include "framework/events/IListener.h"
#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

class AutoSizeText_Area;
class Button;
class CanvasGroup;
class FAQPageController;
class PanelLocalRate;
class RectTransform;
class Text;

/// The parents' tab of the hub: its first page, the list of questions, and the page of one answer.
class ConfigPlusController final : public OrluxBehaviour, public IListener {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void Register() override;
    void Unregister() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) override;

    void SwitchPage(Ref<CanvasGroup> nextPage);
    void GoToSettings() { Post(EventBase::evSettingSceneOpen); }

private:
    void OnEmailLinkClick();
    void OnStarsClicked(int starsNumber);
    Routine RedirectToStore();
    void ShowFAQAnswer(const std::string& questionKey, const std::string& answerKey);

    Ref<PanelLocalRate> ratingArea;
    Ref<FAQPageController> faqController;
    Ref<Text> question, answer;
    Ref<RectTransform> scrollTransform;  // what scrolls on the answer's page
    Ref<AutoSizeText_Area> answerTextArea;
    std::vector<Ref<Button>> emailLink;
    Ref<CanvasGroup> firstPage, faqPage, singleFaqPage;
};

}  // namespace ringlets
