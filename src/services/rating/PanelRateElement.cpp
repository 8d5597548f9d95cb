/*
 * Restyles a page from outside: one font for all its labels, a colour if wanted, and the sprite of
 * an image among its children.
 */
#include "services/rating/PanelRateElement.h"

#include "engine/ui/UiImage.h"

namespace ringlets {

void PanelRateElement::SetFontData(const Ref<Font>& font, std::optional<Color> color) {
    for (const auto& label : Text()) {
        label->font = font;
        // Without a colour each label keeps its own.
        label->color = color.value_or(label->color);
    }
}

void PanelRateElement::SetButtonImage(std::shared_ptr<Sprite> sprite) {
    Owner().GetComponentInChildren<UiImage>()->sprite = std::move(sprite);
}

}  // namespace ringlets
