#pragma once

#include <array>

#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "framework/lifecycle/OrluxBehaviour.h"
#include "promo/stores/DataStoreInfo.h"

namespace ringlets {

class Camera;

/// A slot of the carousel, and the banner that it shows now.
class banner final : public OrluxBehaviour {
public:
    bannerInfo info;
};

/// An endless strip of banners, faked with five slots: the finger drags it, it glides on and settles, and
/// after a rest it moves on by itself. Slots move in world units and are measured in canvas units, so the
/// canvas's scale sets the pull: about 0.01 world units to a canvas unit makes a move take a second.
class BannerCarousel final : public UiComponent, public IDragHandler {
public:
    /// The remainder that is never negative; `x` itself when `m` is 0.
    static int Mod(int x, int m);

    void OnUpdate() override;
    /// Fingers are read each frame. Taking the drag only keeps it from ending as a click on a banner.
    void OnDrag(const PointerEvent&) override {}

    /// Makes the slots, as children of this object. `banners` must not be empty.
    void LoadBanner(const Ref<SceneObject>& slotTemplate, std::vector<bannerInfo> banners);
    /// Does nothing before there are slots.
    void ResizeBanners();
    Vec2 GetBannerSize() const;
    /// None before there are slots.
    Ref<RectTransform> FirstBannerRect() const { return arrayOfSlots[0]; }

    Signal<const banner&> Tapped;

private:
    static constexpr int NumOfSlots = 5;

    /// Counted along the strip, from the left.
    RectTransform& SlotAt(int place) const { return *arrayOfSlots[Mod(sxSlotIndex + place, NumOfSlots)]; }
    void ConnectBanner(int place);

    void HandleInput();
    void HandlePanelDrag(Vec2 touchPosition);
    bool IsTouchInsideRectTransform(const RectTransform& rect, Vec2 touchPosition) const;
    Vec2 ScreenPointsToWorldDistance(Vec2 previous, Vec2 current) const;
    void HandleInertia();
    void AutoMove();
    void MoveAllBanner(float worldDeltaX);
    /// Moves the slots that have left by one end, the left one for `sx`, to the other.
    void RelocatesBanner(bool sx) { sx ? RelocateLeftBanner() : RelocateRightBanner(); }
    void RelocateLeftBanner();
    void RelocateRightBanner();
    void MoveIndex(int step);
    int GetMidNearestIndex() const;
    float GetDistanceOfNearestBanner() const;
    Ref<RectTransform> GetNextSlot() const;

    std::vector<bannerInfo> bannerArray;
    std::array<Ref<RectTransform>, NumOfSlots> arrayOfSlots;
    std::shared_ptr<Sprite> missingPicture;
    Ref<Camera> mainCam;

    int sxSlotIndex = 0;      // of the leftmost slot
    int nextBannerIndex = 0;  // of its banner
    float slotStep = 0;       // canvas units from a slot to the next
    float bannersLeftBorder = 0, bannersRightBorder = 0;

    float bannerVel = 0;          // world units a second
    float timeStop = 0;           // seconds of rest
    Ref<RectTransform> nextSlot;  // while it moves on by itself
    bool isPanelMovedByUser = false;
    Vec2 prevTouchPosition{0};
};

}  // namespace ringlets
