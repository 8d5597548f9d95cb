// A strand's colour, wetness, dirt, curl and texture.

#include "engine/render/SpriteRenderer.h"
#include "game/common/EventGame.h"
#include "game/hair/ColorCodeElement.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/HairObject.h"
#include "game/hair/ManualEmitter.h"

namespace ringlets {

namespace {

// Applies the tools that change a strand's look and keeps the state behind them: Norm for colour,
// WetIndex for water, CurlIndex and tType for the picture. Tools first test their reach and then
// change that state and the renderer together. Textures take a round trip: RequestTexture posts an
// event with the strand's name, and the answer arrives in SetNewTexture or SetNewTextureDirectly,
// which ignore other names. Wetness also drives gravity, so the methods that set one without the
// other matter to callers.
constexpr float kSprayWidening = 0.02f;  // for each colouring
constexpr float kWetting = 0.025f;       // for each move of the tool
constexpr float kDrying = 0.01f;
constexpr float kWetDarkening = 0.6f;
constexpr float kEmittingLevel = 0.9f;  // wetter hair drips, dirtier hair gives off dust
constexpr float kWaveStep = 0.05f;
constexpr float kSingedWave = 8;
constexpr float kPopScale = 1.2f;

}  // namespace

void HairObject::SetBaseColor() {
    _lineRender->SetColor(baseColor, baseColor, BaseCodeColor, Norm);
}

bool HairObject::ColorHair(const Gradient& newGradient, const std::string& Code, Vec2 position,
                           float DistanceLimit) {
    // Without a ribbon only the root is tested, and only if there is stubble or the strand lies
    // behind.
    const bool isInReach =
        IsRibbonShown()
            ? IsInReach(position, DistanceLimit)
            : (IsShaved() || isBehind) && SquaredLength(PointPosition(0) - position) <= DistanceLimit / 2;
    if (!isInReach || LockColor) return false;
    // Held until OnUpdate releases it 0.025 seconds later, so the spray does not widen with every
    // call.
    LockColor = true;
    startTimeColor = Now();
    // Starts at two thirds of the limit: with a limit of 3 it begins at 2 and needs about 50
    // colourings to reach 3. FlushSprayDistance makes it start over.
    if (!SprayDistance) SprayDistance = DistanceLimit - DistanceLimit / 3;
    if (*SprayDistance < DistanceLimit) *SprayDistance += kSprayWidening;

    if (IsRibbonShown()) {
        _lineRender->SetAreaColor(Norm, newGradient, position, *SprayDistance, Code);
    } else {
        // Stubble has one colour, the gradient's start. It also goes into Norm, from which a
        // regrown ribbon is coloured.
        Norm.Init(newGradient.Evaluate(0));
        CapelloRasato->color = Norm.GetValueByPercentage(0);
    }
    return true;
}

void HairObject::BoltHair() {
    if (!IsHairVisible()) return;
    _lineRender->SetColor(kBlack, kBlack, "NERO", Norm);
    // Lies above the range of the curling tools, whose next use brings the wave down to 1 at once.
    setCurly(kSingedWave);
}

std::string HairObject::GetDominantColorCode() const {
    return MostFrequentCode(_lineRender->GetSkeletonColorCodes());
}

void HairObject::HairWet(Vec2 position, float Distance) {
    bool isUnderShower = false;
    // Only the horizontal distance counts, so the shower works as a column at any height.
    for (int i = 0; i < kControlPointCount; ++i)
        isUnderShower |= std::abs(PointPosition(i).x - position.x) <= Distance;
    // Water runs down a hanging strand, and reaches one that stands up only from above; a flat one sheds it.
    constexpr float kNoDirection = 1e-15f;
    const Vec2 rootToTip = PointPosition(3) - PointPosition(1);
    const bool takesWater = glm::length(rootToTip) < kNoDirection || rootToTip.y < 0 ||
                            (rootToTip.y > 0 && position.y > PointPosition(1).y);
    if (!IsHairVisible() || !isUnderShower || !takesWater) return;

    Post(EventGame::evRemoveAttachables, this);
    HairOn();
    // A dry strand is soaked after 40 moves, as 40 * 0.025 is 1.
    WetIndex = Clamp01(WetIndex + kWetting);
    ChangeGravityAndColor();
    const float dirt = _lineRender->GrayScaleValue();
    // Reads the dirt from before this move, so the flag falls on the move after the last dirt is
    // gone.
    if (dirt <= 0) CanBeCleaned = false;
    // Dirt may be at most what the water leaves: at a WetIndex of 0.3 it drops to 0.7, and a
    // soaked strand has none.
    if (CanBeCleaned && dirt > 1 - WetIndex) _lineRender->SetGrayScaleValue(1 - WetIndex);
}

void HairObject::SetWetness(float wetness) {
    WetIndex = Clamp01(wetness);
    // Half wet, the colour is multiplied by 1 - 0.6 * 0.5 = 0.7.
    _lineRender->SetColorMultiplier(1 - kWetDarkening * WetIndex);
}

void HairObject::RemoveWet() {
    // Changes the colour but not the gravity, which the caller has to handle.
    if (WetIndex > 0) SetWetness(WetIndex - kDrying);
}

void HairObject::ChangeGravityAndColor() {
    // Gives full gravity however small the WetIndex is, unlike EnableGravity.
    SetWetGravity(1);
    SetWetness(WetIndex);
}

// Switches gravity off but keeps WetIndex; a caller that wants a dry strand sets it to 0 first, as
// ResetWhenCut does.
void HairObject::ResetWet() {
    DisableGravity();
    SetWetness(WetIndex);
}

void HairObject::DirectWet(float wet) {
    WetIndex = Clamp01(wet);
    // For 0, neither colour nor gravity is touched.
    if (WetIndex > 0) ChangeGravityAndColor();
}

void HairObject::ResetWhenCut() {
    WetIndex = 0;
    ResetWet();
    _lineRender->SetGrayScaleValue(0);
}

void HairObject::DirtyHair() {
    if (IsHairVisible()) _lineRender->SetGrayScaleValue(1);
}

void HairObject::DropsCheck() {
    CheckEmitter(WetIndex, *DropEmitter, RefDrop, &HairObject::ActivateDrop);
}

void HairObject::DustCheck() {
    CheckEmitter(_lineRender->GrayScaleValue(), *DustEmitter, RefDust, &HairObject::ActivateDust);
}

void HairObject::CheckEmitter(float level, ManualEmitter& emitter, RoutineHandle& starting,
                              Routine (HairObject::*activate)()) {
    // The handle keeps a second start from being added to one already under way. At exactly 0.9
    // neither branch runs.
    if (level > kEmittingLevel && !starting) starting = Start((this->*activate)());
    if (level < kEmittingLevel) {
        Stop(starting);
        emitter.StopEmitter();
    }
}

Routine HairObject::ActivateEmitter(Ref<ManualEmitter> emitter) {
    constexpr int kMiddle = kSkeletonPointCount / 2;
    // The random wait spreads the starts of strands that got wet or dirty together. The position
    // is read after it, so it fits where the strand is by then.
    co_await Seconds(RandomValue());
    emitter->EmitAtPosition(_lineRender->GetSkeletonWorldPosition(RandomRange(kMiddle - 2, kMiddle + 5)));
}

void HairObject::EvaluateNewAttachable(const IAttachable& ao) {
    // Only the first bubble is announced, and in RemoveOldAttachable only the loss of the last;
    // the count cannot fall below 0.
    if (ao.IsBubble() && NumBubbles++ == 0) Post(EventGame::evBubbledHair, true);
}

void HairObject::RemoveOldAttachable(const IAttachable& ao) {
    if (ao.IsBubble() && NumBubbles > 0 && --NumBubbles == 0) Post(EventGame::evBubbledHair, false);
}

bool HairObject::IsUnderIron(Vec2 position, float Distance) const {
    // The root of a rear strand is hidden by the head.
    return IsRibbonShown() && IsInReach(position, Distance, isBehind ? 1 : 0);
}

void HairObject::CurlHair(Vec2 position, float Distance) {
    // Curling and smoothing both lower the wave and differ only in the curl step; DeformHair keeps
    // the curl and raises the wave.
    if (IsUnderIron(position, Distance)) Recurl(1, -kWaveStep, 0, 1);
}

void HairObject::SmoothHair(Vec2 position, float Distance) {
    if (IsUnderIron(position, Distance)) Recurl(-1, -kWaveStep, 0, 1);
}

void HairObject::DeformHair(Vec2 position, float Distance, float min, float max) {
    if (IsUnderIron(position, Distance)) Recurl(0, kWaveStep, min, max);
}

void HairObject::Recurl(int curlStep, float waveStep, float minWave, float maxWave) {
    Post(EventGame::evCurlSmooth);
    // Asking for NORMAL also ends a TRECCIA or RASTA texture.
    SetHairTextureProperties(CurlIndex + curlStep, Texture_Type::NORMAL);
    setCurly(std::clamp(_lineRender->GetWavyFactor() + waveStep, minWave, maxWave));
}

void HairObject::NewTexture(Vec2 position, float Distance, Texture_Type newType) {
    // A tool held over the strand asks only once, since the type already matches on the next call.
    if (newType == tType || !IsUnderIron(position, Distance)) return;
    tType = newType;
    RequestTexture(EventGame::evAskForTexture);
}

void HairObject::AskDireclyForNewTexture(Texture_Type forcedType) {
    if (forcedType != Texture_Type::NONE) tType = forcedType;
    RequestTexture(EventGame::evAskForTextureDirectly);
}

void HairObject::RequestTexture(const EventBase& event) {
    // The name is what matches the answer to its strand, so strands that share a name would take
    // each other's textures.
    Post(event, Owner().Name(), this,
         TextureInfo{_lineRender->GetMaterialIndex(), CurlIndex, tType, IsBelowHalfLength()});
}

void HairObject::SetNewTexture(const std::shared_ptr<Texture>& newTexture, std::string_view idName) {
    if (idName != Owner().Name()) return;
    Post(EventGame::evNewTextureOk);
    // Two routines at once would pull the scale towards different targets.
    Stop(popping);
    popping = Start(ScaleHairForNewTexture());
    SetNewTextureDirectly(newTexture, idName);
    setCurly(0);
}

void HairObject::SetNewTextureDirectly(const std::shared_ptr<Texture>& newTexture, std::string_view idName) {
    if (idName != Owner().Name()) return;
    _lineRender->SetPrimaryTexture(newTexture);
    glitterComponent->SetBothTexture(newTexture);
}

Routine HairObject::ScaleHairForNewTexture() {
    // Both targets come from the scale at rest, so a pop that is cut short still ends at the right
    // size. From a scale of 1 it takes 0.2 seconds up to 1.2 and as long back.
    for (const float target : {startHairTexScale * kPopScale, startHairTexScale}) {
        while (Owner().LocalScale().x != target) {
            const float scale = MoveTowards(Owner().LocalScale().x, target, DeltaTime());
            Owner().SetLocalScale({scale, scale, Owner().LocalScale().z});
            co_await NextFrame{};
        }
    }
}

void HairObject::SetHairTextureProperties(int Curl, Texture_Type type) {
    CurlIndex = std::clamp(Curl, 0, kMaxCurlIndex);
    AskDireclyForNewTexture(
        type == Texture_Type::TRECCIA || type == Texture_Type::RASTA ? type : Texture_Type::NORMAL);
}

}  // namespace ringlets
