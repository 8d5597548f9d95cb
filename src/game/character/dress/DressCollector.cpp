/*
 * Takes the worn dress's name from its template's root object. The name is stored before
 * `evTestCorrectDress` is posted, so that whoever checks the dress then finds the new one.
 */
#include "game/character/dress/DressCollector.h"

#include "game/character/dress/ClothAssetBundle.h"
#include "game/common/EventGame.h"

namespace ringlets {

void DressCollector::Register() {
    Listen(EventGame::evChangeCloth);
}

void DressCollector::OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) {
    CurrentBundle = param.As<ClothAssetBundle>()->Owner().Name();
    Post(EventGame::evTestCorrectDress);
}

}  // namespace ringlets
