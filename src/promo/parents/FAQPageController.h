#pragma once

#include "engine/Engine.h"
#include "promo/stores/OnlineTexts.h"

namespace ringlets {

class Button;
class FAQPageController;
class Text;

/// Fills a label that starts at its top left corner, or at its top right one in Arabic.
void ShowParagraph(Text& label, std::string text);

/// The row of one question. It grows with its text.
class FAQEntry final : public Component {
public:
    /// With the keys of the question and of its answer.
    static Signal<const std::string&, const std::string&>& btnToFAQAnswerPressed();

    void Describe(Fields& fields) override;
    void Initialize(const FAQPageController& controller);
    /// The line beneath the row; the last row of the list goes without.
    void ShowRule(bool shown) { rule->SetActive(shown); }

    std::string QuestionKey, AnswerKey;

private:
    void FAQ_OnPreRenderText();

    Ref<Button> btnToAnswer;
    Ref<Text> questionText;
    Ref<SceneObject> rule;
};

/// Lists the frequent questions. The sorted keys of their table alternate: question, answer, question…
class FAQPageController final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Start(UpdateFAQsFromRemote()); }

    std::string GetFAQLocalization(std::string_view stringKey) const;

private:
    Routine UpdateFAQsFromRemote();
    void InstantiateFAQs();
    void UpdateFAQLocalizations();
    std::vector<Ref<FAQEntry>> Rows() const;

    Ref<SceneObject> faqContainer;
    Ref<FAQEntry> faqPrefab;

    OnlineTexts FAQDictionary{"faqDictionary_localizations", "faqDictionaryCache.json", "FAQ Descriptions"};
    bool useRemoteFAQDict = false;  // else the rows are the scene's, with texts from the main translations
};

}  // namespace ringlets
