/*
 * Gives the rating pages a common way to be shown, hidden and restyled. Visibility goes through a
 * canvas group, so showing or hiding does not destroy the page.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace ringlets {

struct Sprite;

/// One page of the rating panel.
class PanelRateElement : public Component {
public:
    // The group is added on first use, even when only IsShowing asks. The type needs its namespace
    // here because the method hides it by having the same name.
    Ref<ringlets::CanvasGroup> CanvasGroup() const {
        return Owner().GetOrAddComponent<ringlets::CanvasGroup>();
    }
    std::vector<Ref<ringlets::Text>> Text() const {
        return Owner().GetComponentsInChildren<ringlets::Text>();
    }

    void Show(bool value) { CanvasGroup()->SetShown(value); }
    // Takes the interactable flag as the sign of a shown page, so other code should not switch
    // that flag for another purpose.
    bool IsShowing() const { return CanvasGroup()->interactable; }
    void SetFontData(const Ref<Font>& font, std::optional<Color> color = std::nullopt);
    void SetButtonImage(std::shared_ptr<Sprite> sprite);
};

}  // namespace ringlets
