/*
 * Powders cheeks and wipes faces. The puff keeps a list of the cheeks and sends each one its
 * position and reach on every move, under a cloud of particles. The sponge tries face elements
 * first, then the inherited removal, then the removal with a push.
 */
#include "game/tools/face/FaceTools.h"

#include "engine/animation/ParticleSystem.h"
#include "game/character/face/FaceElements.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void FaceToolPowder::Describe(Fields& fields) {
    HairTool::Describe(fields);
    fields("Nuvolette", Nuvolette);
    fields("singleSoundHandler", singleSoundHandler);
}

void FaceToolPowder::OnCreate() {
    HairTool::OnCreate();
    Nuvolette = Instantiate(Nuvolette, Ref<SceneObject>{Owner()});
}

void FaceToolPowder::InitializeData(bool forceInitialization) {
    HairTool::InitializeData(forceInitialization);
    // A filled list is reused unless a new search is forced, while an empty one is searched for
    // again at the next call.
    if (Cheeks.empty() || forceInitialization) Cheeks = FindComponents<CheekElement>();
}

bool FaceToolPowder::BeganActions(const MyTouch& t) {
    // A touch that the base refuses shows no cloud and posts no animation event.
    if (!HairTool::BeganActions(t)) return false;
    ShowCloud();
    Post(EventGame::evToolAnim, this);
    return true;
}

void FaceToolPowder::MoveActions(const MyTouch&) {
    HairSoundFilter(0.2f, 0.4f, singleSoundHandler->GetInstance());
    ShowCloud();
    // The tool tests no distance itself, and hands its reach to the cheek instead.
    for (const auto& cheek : Cheeks) cheek->AddAlpha(Distance, currentPosition.x, currentPosition.y);
}

void FaceToolPowder::TouchEnded(const MyTouch& t) {
    HairTool::TouchEnded(t);
    Nuvolette->Stop();
    StopFilter();
    Post(EventGame::evToolStop);
}

void FaceToolPowder::Discard() {
    HairTool::Discard();
    Nuvolette->Stop();
}

void FaceToolPowder::ShowCloud() {
    Nuvolette->Owner().SetPosition({Vec2{currentPosition}, ZHair});
    Nuvolette->Play();
}

void FaceToolRemoval::Describe(Fields& fields) {
    AttachableRemoval::Describe(fields);
    fields("singleSoundHandler", singleSoundHandler);
}

void FaceToolRemoval::MoveActions(const MyTouch& t) {
    RemoveFaceElements();
    AttachableRemoval::MoveActions(t);
    RemoveWithPush(true);
}

bool FaceToolRemoval::RemoveFaceElements() {
    // The sound follows only a removal that the base reports, and the caller gets the same result.
    if (!AttachableRemoval::RemoveFaceElements()) return false;
    HairSoundFilter(0.1f, 0.2f, singleSoundHandler->GetInstance());
    return true;
}

}  // namespace ringlets
