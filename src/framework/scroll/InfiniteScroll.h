#pragma once

#include "engine/ui/ScrollRect.h"
#include "framework/scroll/ScrollContent.h"

namespace ringlets {

/// Beside a scroll view with a `ScrollContent`: moves cells that have left the view to the other end,
/// lets a row come to rest on a cell, enlarges the middle one, and can run a slide show.
/// Cells rest a whole number of steps from the pivot of the content's parent.
class InfiniteScroll final : public UiComponent, public IDragHandler {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Takes effect at the first frame, or at the end of the next drag.
    void SetAutoSlideShow(bool active) { isAutoSlideShow = active; }
    /// It hears the scroll view by itself.
    void OnViewScroll(Vec2 value) { Recycle(ScrollAxis()); }

    bool enableSnapping = true;
    float minVelToSnap = 200;  // canvas units a second
    float snapForce = 150;     // what a second adds to the length of a gliding step
    bool highlightCenterItem = false;
    float centerDistanceThreshold = 150;  // world units
    float centerItemScaling = 1.1f;
    float timerBetweenSlides = 5;  // seconds

private:
    void Bind();
    Axis ScrollAxis() const { return scrollContent->Vertical() ? kVertical : kHorizontal; }
    float ContentX() const { return scrollContent->Owner().LocalPosition().x; }
    int NearestItem() const;
    float PositionOf(int item) const;
    void GlideTowards(float target);
    void Recycle(Axis axis);

    Routine StepForever();
    void Highlight();
    void Snap();
    void ChooseItem();
    void RestartSlideShow();
    Routine SlideShow();

    Ref<ScrollContent> scrollContent;
    Ref<ScrollRect> scrollRect;
    Vec2 lastDragPosition{0};
    bool positiveDrag = false;  // the content moves to the right, or up
    bool isDragging = false;

    float snapSpeed = 0;  // canvas units a step
    bool isSnapped = false;
    bool isNextItemSet = false;
    int currentItem = 0;
    int startItem = 0;
    float xPositionForSnap = 0;

    bool isAutoSlideShow = false;
    bool slideMoving = false;
    RoutineHandle slideRoutine;
};

}  // namespace ringlets
