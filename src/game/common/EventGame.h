/*
 * Defines the game's events from a single list, so that the constants and the catalogue cannot
 * fall out of step. RINGLETS_GAME_EVENTS takes another macro as X and applies it to each name in
 * turn. Inside the class that makes one constant per name; in the source file it fills the array
 * behind Catalogue. A new event therefore needs one more X entry and no other change here.
 */
#pragma once

#include "framework/events/EventBase.h"

// clang-format off
#define RINGLETS_GAME_EVENTS(X) \
    X(evForcePhon) X(evMakeHairDirty) X(evResetCollider) X(evResizeCollider) X(evCardMovedOutside) \
    X(evGradientMoved) X(evGradientEnded) X(evButtonCombPressed) X(evButtonHairBrushPressed) \
    X(evButtonScissorsPressed) X(evButtonGrowthPressed) X(evButtonCurlPressed) X(evButtonSmoothPressed) \
    X(evButtonShowerPressed) X(evButtonPhonPressed) X(evButtonRazorPressed) X(evButtonBladePressed) \
    X(evButtonColorSprayPressed) X(evButtonPaintBrushPressed) X(evFakeTool) X(evButtonMustacheCombPressed) \
    X(evButtonMustacheScissorsPressed) X(evButtonMustacheGrowthPressed) X(evButtonMustacheRazorPressed) \
    X(evButtonMustacheBladePressed) X(evButtonFacePowder) X(evButtonRemoveFaceThings) X(evTouchToolEnded) \
    X(evSkeletonSwap) X(evChangePose) X(evBroochTouchDetected) X(evDirtyObjectTouchDetected) \
    X(evCurrentToolTouchDetected) X(evNewToolTouchDetected) X(evShowerTouchDetected) X(evCardsTouchDetected) \
    X(evAlmostOneCardTouched) X(evClothTouchDetected) X(evChangeCloth) X(evSpecialToolDetected) \
    X(evActivateGlitter) X(evStopGlitter) X(evButtonLipStick) X(evNewLipStain) X(evRemoveAttachables) \
    X(evChangeSlot) X(evButtonLicePressed) X(evLiceRemoved) X(evButtonTowelPressed) X(evButtonShampooPressed) \
    X(evBubbledHair) X(evButtonTrecciaPressed) X(evButtonRastaPressed) X(evButtonNormalHairPressed) \
    X(evTextureToolsEnded) X(evButtonDeformerPressed) X(evEndLipStick) X(evStartLipStick) X(evSpecialToolGlitter) \
    X(evSpecialToolCannon) X(evSpecialToolHat) X(evEndSpecialAnimation) X(evEndUnicornStop) X(evStartSpecial) \
    X(evEndSpecial) X(evShowerBegan) X(evTestCorrectDress) X(evTestCorrectAttachable) X(evTestAttachableOk) \
    X(evSaveHairStyle) X(evLightningBoltOn) X(evLightningBoltOff) X(evButtonPlayCoverScene) \
    X(evMainSceneSelection) X(evGoToPhoto) X(evGoToSettings) X(evGoToGallery) X(evPlayVideoIntro) \
    X(evGoToTovarineStore) X(evClickPhotoGallery) X(evNoInteraction) X(evSleep) X(evStart) X(evToolStart) \
    X(evToolStop) X(evToolChange) X(evInteraction) X(evToolAnim) X(evOccasional) X(evSatisfied) X(evDisappoint) \
    X(evSpecific) X(evStartPostCheckTutorial) X(evChangeBgPhoto) X(evTouchHelpPortrait) X(evRefreshMainSceneData) \
    X(evLampConfig) X(evPolaroidLoadPhoto) X(evPolaroidOk) X(evPolaroidClose) X(evPolaroidDelete) \
    X(evPolaroidShare) X(evPolaroidOkConfirmed) X(evResetCards) X(evHairCut) X(evHairRazor) X(evHairBlade) \
    X(evHairBrush) X(evHairGrowth) X(evNewTextureOk) X(evCurlSmooth) X(evHairGrowthFromBase) X(evSkipVideo) \
    X(evActivePhotoCam) X(evFRegister) X(evDragLow) X(evDragNormal) X(evRefreshCurrentInstrument) \
    X(evToolCappello) X(evCappelloGoUp) X(evDisableHairUpdate) X(evEnableHairUpdate) X(evResetToIdle) \
    X(evRefreshTool) X(evARSessionStarted) X(evARSessionStopped) X(evAskForTexture) X(evSendNewTexture) \
    X(evAskForTextureDirectly) X(evSendNewTextureDirectly)
// clang-format on

namespace ringlets {

/// The catalogue of the game's events.
class EventGame final : public EventBase {
public:
    // The class is just a scope for its constants. They are of type EventBase because a constexpr
    // member of EventGame's own type could not be defined while the class is still incomplete.
    EventGame() = delete;

// #event turns the name into text, so X(evHairCut) becomes a constant evHairCut built from
// "evHairCut". Renaming an event thus changes its text as well, and listing a name twice fails to
// compile as a second declaration of the same member.
#define RINGLETS_DEFINE(event) static constexpr EventBase event{#event};
    // The list macro stays defined after this, since the source file expands it again; the helper
    // macro is dropped at once.
    RINGLETS_GAME_EVENTS(RINGLETS_DEFINE)
#undef RINGLETS_DEFINE

    static std::span<const EventBase> Catalogue();
};

}  // namespace ringlets
