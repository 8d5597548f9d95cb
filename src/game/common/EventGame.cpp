/*
 * Expands the header's event list into a static array and returns a view of it.
 */
#include "game/common/EventGame.h"

namespace ringlets {

std::span<const EventBase> EventGame::Catalogue() {
#define RINGLETS_LIST(event) event,
    static constexpr EventBase kEvents[] = {RINGLETS_GAME_EVENTS(RINGLETS_LIST)};
#undef RINGLETS_LIST
    return kEvents;
}

}  // namespace ringlets
