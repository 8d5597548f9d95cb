/*
 * Answers the first evActivePhotoCam with three events, spaced by a fixed pause, that lead over to
 * the photo.
 */
#include "game/transitions/TransitionPhotoCamera.h"

#include "game/common/EventGame.h"

namespace ringlets {

namespace {
constexpr float kStepSeconds = 1;
}  // namespace

void TransitionPhotoCamera::Register() {
    Listen(EventGame::evActivePhotoCam);
}

void TransitionPhotoCamera::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param&) {
    // The exchange sets the flag and returns its old value, so a repeated event cannot start a
    // second sequence.
    if (!std::exchange(Activated, true)) Start(HandOver());
}

// The events go out at about 0, 1 and 2 seconds.
Routine TransitionPhotoCamera::HandOver() {
    Post(EventGame::evStartSpecial);
    co_await Seconds(kStepSeconds);
    Post(EventGame::evGoToPhoto);
    co_await Seconds(kStepSeconds);
    Post(EventGame::evResetToIdle);
}

}  // namespace ringlets
