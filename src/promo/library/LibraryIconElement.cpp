/*
 * Fills one library tile and answers taps on it. SetInfo keeps the whole element as well as
 * showing it, because a tap later reads the app's name, asset type and picture index from there,
 * first for analytics and then for the signal that asks for the app's own page.
 */
#include "promo/library/LibraryIconElement.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/widgets/UIRoundedCorners.h"
#include "promo/library/LibraryController.h"
#include "services/analytics/AnalyticsManager.h"

namespace ringlets {

void LibraryIconElement::Describe(Fields& fields) {
    fields("titleComponent", titleComponent);
    fields("mainImage", mainImage);
    fields("rankNumber", rankNumber);
    fields("newContentBadge", newContentBadge);
    fields("topContentBadge", topContentBadge);
}

void LibraryIconElement::OnPointerClick(const PointerEvent&) {
    AnalyticsManager::LogEvent(kHubAnalyticsEvent, Concat("Click ", EnumName(info.assetType)), info.appName,
                               AnalyticsManager::LOG);
    LibraryController::onSingleGameClick().Raise(info.appName, info.assetIndex);
}

void LibraryIconElement::SetInfo(std::string title, LibraryScrollElementInfo element) {
    info = std::move(element);
    if (titleComponent) titleComponent->text = std::move(title);
    if (mainImage && info.icon) {
        mainImage->sprite = info.icon;
        if (const auto corners = mainImage->Owner().GetComponent<UIRoundedCorners>())
            corners->OnValuesChanged();
    }
    if (newContentBadge) newContentBadge->SetActive(info.isNewContent);
    // The two badges exclude each other: an element that is both new and top shows only the new
    // one.
    if (topContentBadge) topContentBadge->SetActive(info.isTopContent && !info.isNewContent);
}

void LibraryIconElement::SetRankNumber(std::shared_ptr<Sprite> numberSprite) {
    // Not checked for absence, unlike the other parts, so a template used in a ranking row must
    // have its rankNumber set.
    rankNumber->sprite = std::move(numberSprite);
    rankNumber->SetEnabled(true);
}

}  // namespace ringlets
