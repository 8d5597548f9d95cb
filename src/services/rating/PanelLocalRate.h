#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/UiImage.h"
#include "services/rating/PanelRateElement.h"

namespace ringlets {

/// A row of stars that takes a vote. The chosen stars shine for five seconds, and then it can vote again.
class PanelLocalRate final : public PanelRateElement {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { InitStars(); }

    void InitStars();
    void OnStarClick(int starIndex);

    /// With the vote, from 1.
    Signal<int> OnClick;

private:
    void Light(int starIndex, bool isLit);
    void SetStarsInteractable(bool interactable);

    std::vector<Ref<UiImage>> stars;
    std::vector<Ref<UiImage>> raggiere;  // the rays behind each star
    std::shared_ptr<Sprite> starActive, starInactive;
    std::shared_ptr<AudioClip> sound;
};

}  // namespace ringlets
