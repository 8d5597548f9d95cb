/*
 * Cuts hair along a stroke while a particle trail follows the finger. The start turns hair updates
 * on, each move draws the trail and then cuts, and the end lifts the head's cut lock and stops the
 * trail.
 */
#include "game/tools/cut/Scissors.h"

#include "engine/animation/ParticleSystem.h"
#include "game/common/sound/SoundHandlers.h"

namespace ringlets {

void HairToolScissors::Describe(Fields& fields) {
    StrandTool::Describe(fields);
    fields("smallHair", smallHair);
    fields("CutTrailPrefab", CutTrailPrefab);
    fields("soundHandler", hitSound);
}

void HairToolScissors::OnCreate() {
    StrandTool::OnCreate();
    // Without a prefab the trail stays empty, and both its drawing and its stopping are skipped.
    if (CutTrailPrefab) CutTrail = Instantiate(CutTrailPrefab, Ref<SceneObject>{Owner()});
}

// Unlike the other tools, the scissors do not announce their start to the character.
bool HairToolScissors::BeganActions(const MyTouch& t) {
    if (!Evaluate()) return false;
    ResetPosition(t);
    Post(EventGame::evEnableHairUpdate);
    DrawTrail(t);
    return true;
}

void HairToolScissors::MoveActions(const MyTouch& t) {
    DrawTrail(t);
    const auto [list, reach] = CurrentAim();
    head->ApplyScissors(list, currentPosition, reach, smallHair);
}

void HairToolScissors::TouchEnded(const MyTouch& t) {
    StrandTool::TouchEnded(t);
    // Lifting the lock lets the next stroke cut the same strands again.
    if (head) head->UnlockCut();
    if (CutTrail) CutTrail->Stop();
}

void HairToolScissors::DrawTrail(const MyTouch& t) {
    if (!CutTrail) return;
    CutTrail->Owner().SetPosition({Vec2{WorldPoint(t)}, ZHair});
    CutTrail->Play();
}

}  // namespace ringlets
