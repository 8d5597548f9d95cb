/*
 * Moves five slots as a ring over a list of banners. Each frame reads the finger, lets the strip
 * glide when it is not held, starts an automatic move after a rest, and last carries slots from
 * one end to the other. Two indices describe the strip: which slot is leftmost and which banner it
 * shows; all other places are counted from them. LoadBanner must have made the slots before a
 * frame does anything.
 */
#include "promo/more_apps/BannerCarousel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "framework/touch/InputBridge.h"
#include "framework/utility/OrluxExtensions.h"

namespace ringlets {

namespace {

constexpr float TimeStopBanner = 5;  // seconds
constexpr float MaxScrollVel = 500;  // world units a second
constexpr float kRestingVel = 1;
// The pull grows with the distance: a slot 500 canvas units off is accelerated ten times as hard
// as one 50 off.
constexpr float kPull = 0.1f;  // world acceleration for each canvas unit from the centre
constexpr float SlotBreakMultiplier = 0.6f;

// Canvas units.
constexpr float SlotDistance = 70;
constexpr float SlotBrakeDistance = 53;
constexpr float SlotStopDistance = 13;
constexpr float kLeftSlack = 35, kRightSlack = 38.5f;

constexpr Vec2 kBannerImageSize{1024, 480};

float XOf(const RectTransform& slot) {
    return slot.Owner().LocalPosition().x;
}

void SetX(RectTransform& slot, float x) {
    OrluxExtensions::SetLocalX(slot.Owner(), x);
}

}  // namespace

int BannerCarousel::Mod(int x, int m) {
    if (m == 0) return x;
    if (m == -1) return 0;
    // In C++ the remainder takes the sign of x: -2 % 7 is -2, and adding 7 gives 5. The case of -1
    // is answered above because the smallest int % -1 overflows.
    return x % m < 0 ? x % m + m : x % m;
}

void BannerCarousel::LoadBanner(const Ref<SceneObject>& slotTemplate, std::vector<bannerInfo> banners) {
    mainCam = Camera::Main();
    missingPicture = slotTemplate->GetComponent<UiImage>()->sprite;
    bannerArray = std::move(banners);
    // Puts the first banner in the middle slot. With seven banners this is Mod(-2, 7) = 5, and the
    // places show 5, 6, 0, 1, 2. With fewer banners than slots some appear twice.
    nextBannerIndex = Mod(-NumOfSlots / 2, static_cast<int>(bannerArray.size()));
    for (int i = 0; i < NumOfSlots; ++i) {
        const Ref<SceneObject> slot = Instantiate(slotTemplate, Owner());
        slot->SetName(Concat("bannerSlot_", i + 1));
        // The closure holds the slot's component, not a banner, so a tap reports what the slot
        // shows at that time, even after ConnectBanner has refilled it.
        slot->GetComponent<Button>()->Clicked.Connect(
            this, [this, shown = slot->GetComponent<banner>()] { Tapped.Raise(*shown); });
        // Stored before ConnectBanner, which finds the slot through this array.
        arrayOfSlots[i] = RectTransform::Of(*slot);
        ConnectBanner(i);
    }
    ResizeBanners();
}

void BannerCarousel::ConnectBanner(int place) {
    const bannerInfo& info = bannerArray[Mod(nextBannerIndex + place, static_cast<int>(bannerArray.size()))];
    const SceneObject& slot = SlotAt(place).Owner();
    slot.GetComponent<UiImage>()->sprite = info.sprite ? info.sprite : missingPicture;
    slot.GetComponentInChildren<Text>()->text = info.description;
    slot.GetComponent<banner>()->info = info;
}

Vec2 BannerCarousel::GetBannerSize() const {
    // The smaller scale wins, so the banner fits inside while keeping its proportions: a 512 by
    // 480 area gives scales 0.5 and 1, hence 512 by 240.
    const Vec2 scale = glm::max(Rectangle().Size(), 0.0f) / kBannerImageSize;
    return kBannerImageSize * std::min(scale.x, scale.y);
}

void BannerCarousel::ResizeBanners() {
    if (!FirstBannerRect()) return;
    const Vec2 bannerSize = GetBannerSize();
    // For a banner 512 wide the step is 582, and the slots stand at -1164, -582, 0, 582 and 1164.
    // The borders follow from the two ends, so they must be taken after the slots are placed.
    slotStep = bannerSize.x + SlotDistance;
    const int middle = NumOfSlots / 2;
    for (int place = 0; place < NumOfSlots; ++place) {
        SlotAt(place).SetSizeDelta(bannerSize);
        SetX(SlotAt(place), slotStep * static_cast<float>(place - middle));
    }
    bannersLeftBorder = XOf(SlotAt(0)) - kLeftSlack;
    bannersRightBorder = XOf(SlotAt(NumOfSlots - 1)) + kRightSlack;
}

void BannerCarousel::OnUpdate() {
    // A frame of no length is skipped because the drag divides by the frame time.
    if (!FirstBannerRect() || DeltaTime() <= 0) return;
    HandleInput();
    if (!isPanelMovedByUser) HandleInertia();
    AutoMove();
    RelocatesBanner(true);
    RelocatesBanner(false);
}

void BannerCarousel::HandleInput() {
    if (InputBridge::Touch().TouchesCount() == 0) return;
    const MyTouch touch = InputBridge::Touch().FirstActiveTouch();
    if (touch.phase == MyTouchPhase::enMoved) {
        HandlePanelDrag(touch.position);
    } else if (touch.phase == MyTouchPhase::enEnded || touch.phase == MyTouchPhase::enCanceled) {
        isPanelMovedByUser = false;
    }
    // Kept in each phase, not only while moving, so that the first move of a drag is measured from
    // where the finger came down.
    prevTouchPosition = touch.position;
}

void BannerCarousel::HandlePanelDrag(Vec2 touchPosition) {
    // A finger that slides off the strip lets go of it, and HandleInertia takes over in the same
    // frame with the last velocity.
    isPanelMovedByUser = IsTouchInsideRectTransform(Rectangle(), touchPosition);
    if (!isPanelMovedByUser) return;
    // Taking hold cancels an automatic move under way and restarts the count of rest.
    nextSlot = nullptr;
    timeStop = 0;
    if (touchPosition == prevTouchPosition) return;
    const float deltaX = ScreenPointsToWorldDistance(prevTouchPosition, touchPosition).x;
    MoveAllBanner(deltaX);
    bannerVel = std::clamp(deltaX / DeltaTime(), -MaxScrollVel, MaxScrollVel);
}

bool BannerCarousel::IsTouchInsideRectTransform(const RectTransform& rect, Vec2 touchPosition) const {
    return rect.ContainsWorldPoint(Vec2{mainCam->ScreenToWorldPoint({touchPosition, 0})});
}

Vec2 BannerCarousel::ScreenPointsToWorldDistance(Vec2 previous, Vec2 current) const {
    return mainCam->ScreenToWorldPoint({current, 0}) - mainCam->ScreenToWorldPoint({previous, 0});
}

void BannerCarousel::HandleInertia() {
    // The distance is signed: a slot right of the centre gives a positive one, which the
    // subtraction below turns into a pull to the left. During an automatic move the chosen slot is
    // the target even while another is nearer.
    const float distance = nextSlot ? XOf(*nextSlot) : GetDistanceOfNearestBanner();
    if (std::abs(distance) < SlotStopDistance) {
        nextSlot = nullptr;
        bannerVel = 0;
        return;
    }
    // Applies between 13 and 53 canvas units from the centre: a velocity of 10 falls to 6, then
    // 3.6, in successive frames, before the pull is added.
    if (std::abs(distance) < SlotBrakeDistance) bannerVel *= SlotBreakMultiplier;
    bannerVel -= kPull * distance * DeltaTime() / 2;
    MoveAllBanner(bannerVel * DeltaTime());
}

void BannerCarousel::AutoMove() {
    // Signed: any motion to the left counts as rest.
    const bool isResting = bannerVel < kRestingVel && !isPanelMovedByUser;
    timeStop = isResting ? timeStop + DeltaTime() : 0;
    // Rest also accumulates during an automatic glide to the left, so the check on nextSlot keeps
    // a long glide from choosing a new target midway.
    if (timeStop > TimeStopBanner && !nextSlot) {
        timeStop = 0;
        nextSlot = GetNextSlot();
    }
}

void BannerCarousel::MoveAllBanner(float worldDeltaX) {
    for (const auto& slot : arrayOfSlots)
        OrluxExtensions::SetX(slot->Owner(), slot->Owner().Position().x + worldDeltaX);
}

void BannerCarousel::RelocateLeftBanner() {
    while (XOf(SlotAt(0)) < bannersLeftBorder) {
        // The position is taken before the indices move, while the last place still names the old
        // right end. MoveIndex then makes this slot the last place, and ConnectBanner fills it:
        // with places showing 5, 6, 0, 1, 2 of seven banners, it gets 3.
        SetX(SlotAt(0), XOf(SlotAt(NumOfSlots - 1)) + slotStep);
        MoveIndex(1);
        ConnectBanner(NumOfSlots - 1);
    }
}

void BannerCarousel::RelocateRightBanner() {
    while (XOf(SlotAt(NumOfSlots - 1)) > bannersRightBorder) {
        SetX(SlotAt(NumOfSlots - 1), XOf(SlotAt(0)) - slotStep);
        MoveIndex(-1);
        ConnectBanner(0);
    }
}

void BannerCarousel::MoveIndex(int step) {
    // The two indices step together but wrap apart, one at the five slots and the other at the
    // number of banners.
    sxSlotIndex = Mod(sxSlotIndex + step, NumOfSlots);
    nextBannerIndex = Mod(nextBannerIndex + step, static_cast<int>(bannerArray.size()));
}

int BannerCarousel::GetMidNearestIndex() const {
    const auto nearest =
        std::ranges::min_element(arrayOfSlots, {}, [](const auto& slot) { return std::abs(XOf(*slot)); });
    return static_cast<int>(nearest - arrayOfSlots.begin());
}

float BannerCarousel::GetDistanceOfNearestBanner() const {
    return XOf(*arrayOfSlots[GetMidNearestIndex()]);
}

Ref<RectTransform> BannerCarousel::GetNextSlot() const {
    // Slots keep their cyclic order in the array, so the entry after the middle slot is its right
    // neighbour, even where the array wraps from 4 to 0.
    return arrayOfSlots[Mod(GetMidNearestIndex() + 1, NumOfSlots)];
}

}  // namespace ringlets
