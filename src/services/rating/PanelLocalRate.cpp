/*
 * Turns a tap on a star into a vote and a short light show. InitStars darkens the row and connects
 * each button; a tap lights the stars up to the chosen one, locks the row and raises the vote, and
 * the end of the tweens darkens and unlocks it. The lists of stars and rays run in parallel: entry
 * i of one belongs to entry i of the other.
 */
#include "services/rating/PanelLocalRate.h"

#include "engine/animation/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/RenderFields.h"
#include "engine/ui/Button.h"

namespace ringlets {

namespace {

// A full turn ends at the angle where it began, so the tween needs FastBeyond360 to travel it at
// all.
constexpr Vec3 kWholeTurn{0, 0, 360};
constexpr float kTurnSeconds = 2.5f;
// Two turns of 2.5 seconds each make the five seconds for which the stars stay lit.
constexpr int kTurns = 2;

}  // namespace

void PanelLocalRate::Describe(Fields& fields) {
    fields("stars", stars);
    fields("raggiere", raggiere);
    fields("starActive", starActive);
    fields("starInactive", starInactive);
    fields("sound", sound);
}

void PanelLocalRate::InitStars() {
    for (int i = 0; i < std::ssize(stars); ++i) {
        Light(i, false);
        Signal<>& clicked = stars[i]->Owner().GetComponent<Button>()->Clicked;
        // Disconnecting first lets InitStars run again without a second handler, which would count
        // one tap as two votes.
        clicked.Disconnect(this);
        clicked.Connect(this, [this, i] { OnStarClick(i); });
    }
}

void PanelLocalRate::OnStarClick(int starIndex) {
    // A tap on index 2 lights the stars 0, 1 and 2 and raises a vote of 3.
    for (int i = 0; i <= starIndex; ++i) {
        Light(i, true);
        // The tween goes with its ray, so it never ends on a page that has been destroyed.
        TweenLocalRotate(raggiere.at(i)->Owner(), kWholeTurn, kTurnSeconds, RotateMode::FastBeyond360)
            .SetLoops(kTurns, LoopType::Incremental)
            .SetEase(Ease::Linear)
            .OnComplete([this, i] {
                Light(i, false);
                SetStarsInteractable(true);
            });
    }
    if (sound) Owner().GetOrAddComponent<AudioSource>()->PlayOneShot(sound);
    SetStarsInteractable(false);
    OnClick.Raise(starIndex + 1);
}

void PanelLocalRate::Light(int starIndex, bool isLit) {
    stars.at(starIndex)->sprite = isLit ? starActive : starInactive;
    raggiere.at(starIndex)->SetEnabled(isLit);
    // Reset on lighting and on darkening, so every spin starts from the same angle.
    raggiere.at(starIndex)->Owner().SetLocalAngle(0);
}

void PanelLocalRate::SetStarsInteractable(bool interactable) {
    for (const auto& star : stars) star->Owner().GetComponent<Button>()->interactable = interactable;
}

}  // namespace ringlets
