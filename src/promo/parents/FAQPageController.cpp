/*
 * Builds the list of frequent questions and fills its rows. The online table is updated first; if
 * it then holds any language it replaces the scene's rows, otherwise those stay and take their
 * texts from the main translations. Each row, when pressed, raises an app-wide signal with its two
 * keys, and the receiver looks them up through the same GetFAQLocalization.
 */
#include "promo/parents/FAQPageController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizationManager.h"

namespace ringlets {

namespace {

constexpr float separatorOffset = 50;  // canvas units around a question

struct FAQSignals {
    Signal<const std::string&, const std::string&> answerPressed;
};

}  // namespace

void ShowParagraph(Text& label, std::string text) {
    const bool isArabic = LocalizationManager::Instance()->getShortLanguage() == "ar";
    label.alignment = isArabic ? Alignment::TopRight : Alignment::TopLeft;
    label.text = std::move(text);
}

Signal<const std::string&, const std::string&>& FAQEntry::btnToFAQAnswerPressed() {
    return AppState<FAQSignals>().answerPressed;
}

void FAQEntry::Describe(Fields& fields) {
    fields("QuestionKey", QuestionKey);
    fields("AnswerKey", AnswerKey);
    fields("btnToAnswer", btnToAnswer);
    fields("questionText", questionText);
    fields("rule", rule);
}

void FAQEntry::Initialize(const FAQPageController& controller) {
    ShowParagraph(*questionText, controller.GetFAQLocalization(QuestionKey));
    btnToAnswer->Clicked.Connect(this, [this] { btnToFAQAnswerPressed().Raise(QuestionKey, AnswerKey); });
    questionText->PreRender.Connect(this, &FAQEntry::FAQ_OnPreRenderText);
}

// Runs before the text is drawn, so the row follows its current height: a text 70 high gives a row
// of 120. Minimum and preferred height are set alike, which keeps the layout from squeezing the
// row below its text.
void FAQEntry::FAQ_OnPreRenderText() {
    LayoutElement& row = *Owner().GetComponent<LayoutElement>();
    row.minHeight = row.preferredHeight = questionText->PreferredHeight() + separatorOffset;
}

void FAQPageController::Describe(Fields& fields) {
    fields("faqContainer", faqContainer);
    fields("faqPrefab", faqPrefab);
}

std::string FAQPageController::GetFAQLocalization(std::string_view stringKey) const {
    // With the online table in use, a missing key gives an empty text and does not fall back to
    // the main translations.
    return useRemoteFAQDict ? FAQDictionary.Find(stringKey).value_or("")
                            : LocalizationManager::Instance()->GetTextFromDictionary(stringKey);
}

Routine FAQPageController::UpdateFAQsFromRemote() {
    co_await FAQDictionary.Update();
    // Must be set before the rows are filled, since GetFAQLocalization chooses its source by this
    // flag.
    useRemoteFAQDict = FAQDictionary.HasLanguages();
    if (useRemoteFAQDict) InstantiateFAQs();
    UpdateFAQLocalizations();
}

void FAQPageController::InstantiateFAQs() {
    // The scene's rows are only switched off. Rows() still returns them, hence the ActiveSelf test
    // in UpdateFAQLocalizations.
    for (const auto& row : Rows()) row->Owner().SetActive(false);
    const std::vector<std::string> keys = FAQDictionary.Keys();
    // Counts by the answer's index: five keys give the pairs 0-1 and 2-3, and the unpaired fifth
    // gets no row. With no key or just one the loop does not run.
    for (std::size_t answer = 1; answer < keys.size(); answer += 2) {
        const Ref<FAQEntry> row = Instantiate(faqPrefab, faqContainer);
        row->Owner().SetSiblingIndex(static_cast<int>(answer));
        row->QuestionKey = keys[answer - 1];
        row->AnswerKey = keys[answer];
    }
}

void FAQPageController::UpdateFAQLocalizations() {
    std::vector<Ref<FAQEntry>> shown;
    for (const auto& row : Rows()) {
        row->Initialize(*this);
        if (row->Owner().ActiveSelf()) shown.push_back(row);
    }
    // Only visible rows count, so a hidden one cannot take the place of the last. With none shown,
    // back() is not reached.
    for (const auto& row : shown) row->ShowRule(row != shown.back());
}

std::vector<Ref<FAQEntry>> FAQPageController::Rows() const {
    return faqContainer->GetComponentsInChildren<FAQEntry>(Search::All);
}

}  // namespace ringlets
