// How the head hands a tool's move to its strands.

#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"

namespace ringlets {

// Accepts work that answers bool or nothing and chooses at compile time. With work that answers
// nothing the result is false, which callers such as ApplyCurl ignore. The work runs before Stroke
// returns, so the lambdas below may capture their arguments by reference.
bool HairHead::Stroke(HairListType lType, const auto& work) {
    bool isAnyHit = false;
    for (const auto& strand : HairListSelector(lType)) {
        // Done for the whole list, near or far, because the distance is tested later by the strand
        // itself.
        strand->HairOn();
        if constexpr (std::is_void_v<decltype(work(*strand))>) {
            work(*strand);
        } else {
            // The |= calls work on every strand even after a hit; a short-circuiting || would
            // leave the rest of the list untouched.
            isAnyHit |= work(*strand);
        }
    }
    return isAnyHit;
}

bool HairHead::ApplyComb(HairListType lType, Vec2 currentPosition, float Distance, Vec2 delta,
                         float VelocityMagnitude, bool NoPhysics) {
    return Stroke(lType, [&](HairObject& strand) {
        return strand.CombHair(currentPosition, Distance, delta, VelocityMagnitude, NoPhysics);
    });
}

bool HairHead::ApplyScissors(HairListType lType, Vec2 currentPosition, float Distance,
                             const Ref<ParticleSystem>& smallHair) {
    return Stroke(lType,
                  [&](HairObject& strand) { return strand.CutHair(currentPosition, Distance, smallHair); });
}

// Covers every strand and not one list, so no lock remains when the scissors worked on several.
void HairHead::UnlockCut() {
    for (const auto& strand : _listAllHair) strand->RemoveLock();
}

void HairHead::StartGrowth(HairListType lType) {
    for (const auto& strand : HairListSelector(lType)) strand->StartGrowth();
}

// Pass the list that StartGrowth was given, or some strands stay in their growing state.
void HairHead::StopGrowth(HairListType lType) {
    for (const auto& strand : HairListSelector(lType)) strand->StopGrowth();
}

void HairHead::ApplyGrowth(HairListType lType, Vec2 currentPosition, float Distance) {
    Stroke(lType, [&](HairObject& strand) { strand.HairGrowth(currentPosition, Distance); });
}

// Does not go through Stroke: colouring leaves out HairOn, so paint does not loosen the strands.
// The hits are still gathered with |=, so each strand gets its share of the spray.
bool HairHead::ApplyColor(HairListType lType, const Gradient& gradient, const std::string& code,
                          Vec2 currentPosition, float Distance) {
    bool isAnyHit = false;
    for (const auto& strand : HairListSelector(lType))
        isAnyHit |= strand->ColorHair(gradient, code, currentPosition, Distance);
    return isAnyHit;
}

// Takes all strands, whichever list was sprayed.
void HairHead::StopSpray() {
    for (const auto& strand : _listAllHair) strand->FlushSprayDistance();
}

bool HairHead::ApplyRazor(HairListType lType, Vec2 currentPosition, float Distance,
                          const Ref<ParticleSystem>& smallHair) {
    return Stroke(
        lType, [&](HairObject& strand) { return strand.HairShaved(currentPosition, Distance, smallHair); });
}

// Reports no hit, unlike ApplyRazor, as HairBlade's outcome is not passed on.
void HairHead::ApplyBlade(HairListType lType, Vec2 currentPosition, float Distance,
                          const Ref<ParticleSystem>&, const Ref<ParticleSystem>& shavedHair, bool behind) {
    Stroke(lType,
           [&](HairObject& strand) { strand.HairBlade(currentPosition, Distance, shavedHair, behind); });
}

void HairHead::ApplyCurl(HairListType lType, Vec2 currentPosition, float Distance) {
    Stroke(lType, [&](HairObject& strand) { strand.CurlHair(currentPosition, Distance); });
}

void HairHead::ApplySmooth(HairListType lType, Vec2 currentPosition, float Distance) {
    Stroke(lType, [&](HairObject& strand) { strand.SmoothHair(currentPosition, Distance); });
}

void HairHead::ApplyDeformer(HairListType lType, Vec2 currentPosition, float Distance, float MinDeformation,
                             float MaxDeformation) {
    Stroke(lType, [&](HairObject& strand) {
        strand.DeformHair(currentPosition, Distance, MinDeformation, MaxDeformation);
    });
}

void HairHead::ApplyChangeTexture(HairListType lType, Vec2 currentPosition, float Distance,
                                  Texture_Type type) {
    Stroke(lType, [&](HairObject& strand) { strand.NewTexture(currentPosition, Distance, type); });
}

// Like ApplyColor, wets strands without calling HairOn first, whereas ApplyDry does call it.
void HairHead::ApplyWet(HairListType lType, Vec2 Position, float Distance) {
    for (const auto& strand : HairListSelector(lType)) strand->HairWet(Position, Distance);
}

void HairHead::ApplyDry(HairListType lType, Vec2 Position) {
    Stroke(lType, [&](HairObject& strand) { strand.HairDry(Position); });
}

// Drying and gravity come before the combing and apply to the whole list, however far the towel
// is; only the combing looks at the distance.
bool HairHead::ApplyTowel(HairListType lType, Vec2 currentPosition, float Distance, Vec2 delta,
                          float VelocityMagnitude) {
    constexpr float kMoustacheVelocity = 5;
    return Stroke(lType, [&](HairObject& strand) {
        strand.RemoveWet();
        strand.DisableGravity();
        // A moustache is combed with half the reach and a fixed velocity, so a towel with reach 2
        // moves it within 1, however fast the hand goes.
        return strand.IsMustache()
                   ? strand.CombHair(currentPosition, Distance / 2, delta, kMoustacheVelocity, false)
                   : strand.CombHair(currentPosition, Distance, delta, VelocityMagnitude, false);
    });
}

// Goes straight to the strands and leaves WavyFactor alone. OnUpdate therefore sees no change and
// keeps this value until WavyFactor itself is altered, which then replaces it.
void HairHead::setWave(float value) {
    for (const auto& strand : _listAllHair) strand->setCurly(value);
}

}  // namespace ringlets
