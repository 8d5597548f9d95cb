#include "framework/scroll/InfiniteScroll.h"

namespace ringlets {

namespace {

constexpr float kScaleStep = 0.05f;
constexpr float kSlideTolerance = 0.5f;  // canvas units
constexpr float kPauseAfterSlide = 1;    // seconds

}  // namespace

void InfiniteScroll::Describe(Fields& fields) {
    fields("enableSnapping", enableSnapping);
    fields("minVelToSnap", minVelToSnap);
    fields("snapForce", snapForce);
    fields("highlightCenterItem", highlightCenterItem);
    fields("centerDistanceThreshold", centerDistanceThreshold);
    fields("centerItemScaling", centerItemScaling);
    fields("isAutoSlideShow", isAutoSlideShow);
    fields("timerBetweenSlides", timerBetweenSlides);
}

void InfiniteScroll::OnFirstFrame() {
    Bind();
    xPositionForSnap = Owner().TransformPoint({Rectangle().LocalRect().Center(), 0}).x;
    RestartSlideShow();
    Start(StepForever());
}

void InfiniteScroll::OnBeginDrag(const PointerEvent& event) {
    isDragging = true;
    lastDragPosition = event.position;
    snapSpeed = 0;
    if (scrollContent->IsInitialized()) startItem = NearestItem();
    if (isAutoSlideShow) {
        slideMoving = false;
        Stop(slideRoutine);
    }
}

void InfiniteScroll::OnDrag(const PointerEvent& event) {
    positiveDrag = event.position[ScrollAxis()] > lastDragPosition[ScrollAxis()];
    lastDragPosition = event.position;
}

void InfiniteScroll::OnEndDrag(const PointerEvent& event) {
    isDragging = false;
    RestartSlideShow();
}

void InfiniteScroll::Bind() {
    scrollContent = Owner().GetComponentInChildren<ScrollContent>();
    scrollRect = Owner().GetComponent<ScrollRect>();
    scrollRect->vertical = scrollContent->Vertical();
    scrollRect->horizontal = scrollContent->Horizontal();
    scrollRect->movement = scrollContent->IsScrollInfinite() ? ScrollRect::Movement::Unrestricted
                                                             : ScrollRect::Movement::Clamped;
    scrollRect->ValueChanged.Connect(this, &InfiniteScroll::OnViewScroll);
}

int InfiniteScroll::NearestItem() const {
    // A position halfway between two cells goes to the even one.
    return ToInt(std::nearbyint(-ContentX() / scrollContent->Step(kHorizontal)));
}

float InfiniteScroll::PositionOf(int item) const {
    return -scrollContent->Step(kHorizontal) * static_cast<float>(item);
}

void InfiniteScroll::GlideTowards(float target) {
    scrollRect->velocity = Vec2{0};
    snapSpeed += snapForce * TheClock().RealDeltaTime();
    Vec3 position = scrollContent->Owner().LocalPosition();
    position.x = MoveTowards(position.x, target, snapSpeed);
    scrollContent->Owner().SetLocalPosition(position);
}

void InfiniteScroll::Recycle(Axis axis) {
    const SceneObject& content = scrollContent->Owner();
    if (!scrollContent->IsScrollInfinite() || !scrollContent->IsInitialized() || content.ChildCount() == 0)
        return;

    const int last = content.ChildCount() - 1;
    SceneObject& leaving = content.Child(positiveDrag ? last : 0);
    const float step = scrollContent->Step(axis);
    const float position =
        axis == kHorizontal ? leaving.LocalPosition().x + ContentX() : leaving.Position().y;
    const bool hasLeft = positiveDrag ? position > scrollContent->InnerSize()[axis] + step : position < -step;
    if (!hasLeft) return;

    const int otherEnd = positiveDrag ? 0 : last;
    RectTransform& rectangle = RectTransform::Of(leaving);
    Vec2 place = rectangle.AnchoredPosition();
    place[axis] =
        RectTransform::Of(content.Child(otherEnd)).AnchoredPosition()[axis] + (positiveDrag ? -step : step);
    rectangle.SetAnchoredPosition(place);
    leaving.SetSiblingIndex(otherEnd);
}

Routine InfiniteScroll::StepForever() {
    const RealSeconds interval{TheClock().fixedDeltaTime};
    for (;;) {
        if (enableSnapping && scrollContent->IsInitialized()) {
            if (highlightCenterItem) Highlight();
            if (scrollContent->Horizontal()) Snap();
        }
        co_await interval;
    }
}

void InfiniteScroll::Highlight() {
    for (const auto& cell : scrollContent->Owner().Children()) {
        const bool isInMiddle = std::abs(cell->Position().x - xPositionForSnap) < centerDistanceThreshold;
        const float scale = MoveTowards(cell->LocalScale().x, isInMiddle ? centerItemScaling : 1, kScaleStep);
        cell->SetLocalScale({scale, scale, cell->LocalScale().z});
    }
}

void InfiniteScroll::Snap() {
    if (isDragging || slideMoving || glm::length(scrollRect->velocity) > minVelToSnap) {
        isNextItemSet = isSnapped = false;
        return;
    }
    if (!isNextItemSet) ChooseItem();
    if (isSnapped) {
        isSnapped = false;
        snapSpeed = 0;
        return;
    }
    const float target = PositionOf(currentItem);
    positiveDrag = ContentX() < target;
    Recycle(kHorizontal);
    GlideTowards(target);
    isSnapped = ContentX() == target;
    isNextItemSet = !isSnapped;
}

void InfiniteScroll::ChooseItem() {
    currentItem = NearestItem();
    const bool wasFlickedInPlace = scrollRect->velocity != Vec2{0} && currentItem == startItem;
    if (wasFlickedInPlace) currentItem += scrollRect->velocity.x > 0 ? -1 : 1;
    isNextItemSet = true;
}

void InfiniteScroll::RestartSlideShow() {
    if (!isAutoSlideShow) return;
    Stop(slideRoutine);
    slideMoving = false;
    slideRoutine = Start(SlideShow());
}

Routine InfiniteScroll::SlideShow() {
    for (;;) {
        co_await RealSeconds(timerBetweenSlides);
        if (!scrollContent->IsInitialized()) continue;

        currentItem = NearestItem() + 1;
        const float target = PositionOf(currentItem);
        positiveDrag = false;
        slideMoving = true;
        snapSpeed = 0;
        while (std::abs(ContentX() - target) > kSlideTolerance) {
            GlideTowards(target);
            co_await EndOfFrame{};
        }
        slideMoving = false;
        co_await RealSeconds(kPauseAfterSlide);
    }
}

}  // namespace ringlets
