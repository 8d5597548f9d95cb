/*
 * Slides the content by changing its anchored position, first under a finger and then by its own
 * speed. The drag events record where the finger and content began and place the content from
 * there, while OnLateUpdate measures the finger's speed or, with no finger down, glides on and
 * springs back. Dragging and gliding share Correction to find the ends. Moves are reported from
 * OnLateUpdate, at most once a frame, whoever made them.
 */
#include "engine/ui/ScrollRect.h"

#include <utility>

#include "engine/core/Clock.h"

namespace ringlets {

namespace {

constexpr float kRestingSpeed = 1;         // canvas units a second
constexpr float kSpringRate = 14;          // a second; how fast overshoot and its speed die away
constexpr float kVelocityFollowRate = 20;  // a second; how fast the speed follows the finger's
constexpr float kRubberSoftness = 0.55f;
constexpr float kSettledDistance = 0.1f;

/// How far the content gives when it is pulled `pull` past its end.
Vec2 Stretch(Vec2 pull, Vec2 viewSize) {
    // The give nears the view's size but never passes it: a pull of 100 in a view of 550 gives 55
    // / 1.1 = 50. The lower bound of 1 avoids dividing by zero.
    return pull * kRubberSoftness / (1.0f + glm::abs(pull) * kRubberSoftness / glm::max(viewSize, 1.0f));
}

}  // namespace

void ScrollRect::Describe(Fields& fields) {
    fields("content", content);
    fields("viewport", viewport);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
    fields("movement", movement);
    fields("inertia", inertia);
    fields("decelerationRate", decelerationRate);
    fields("onValueChanged", onValueChanged);
}

void ScrollRect::OnLateUpdate() {
    const float seconds = TheClock().RealDeltaTime();
    if (!content || seconds <= 0) return;
    if (!draggingPointer) {
        Glide(seconds);
    } else if (inertia) {
        // Drag moves add up between frames and are taken once here, so a finger that holds still
        // feeds in zeros and the speed dies away before release.
        velocity =
            Lerp(velocity, std::exchange(lastDragMove, Vec2{0}) / seconds, seconds * kVelocityFollowRate);
    }
    if (content->AnchoredPosition() != lastPosition) ReportMove();
}

void ScrollRect::OnDisable() {
    draggingPointer.reset();
    velocity = Vec2{0};
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content || draggingPointer) return;
    draggingPointer = event.pointerId;
    // Measured in the viewport's space, which stays put while the content moves.
    pointerStart = Viewport().ScreenToLocal(event.position);
    contentStartPosition = content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    // An empty draggingPointer equals no id, so a drag cut off by OnDisable is ignored, as are
    // other fingers.
    if (draggingPointer != event.pointerId) return;
    Vec2 position = contentStartPosition + (Viewport().ScreenToLocal(event.position) - pointerStart) * Axes();
    const Vec2 correction = Correction(position);
    position += correction;
    // Elastic gives part of the pull back: 100 past the end in a view of 550 is first corrected to
    // the end, then let out by 50.
    if (movement == Movement::Elastic) position -= Stretch(correction, Viewport().Size());
    lastDragMove += position - content->AnchoredPosition();
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer == event.pointerId) draggingPointer.reset();
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    const Vec2 hidden = bounds.Size() - view.Size();
    // Picks 0 on an axis with nothing to scroll, where the division may be by zero.
    return glm::mix((view.Min() - bounds.Min()) / hidden, Vec2{0},
                    glm::lessThan(hidden, Vec2{kSettledDistance}));
}

void ScrollRect::SetNormalizedPosition(Axis axis, float value) {
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    Vec2 position = content->AnchoredPosition();
    // Solves NormalizedPosition for the content's place: with 200 hidden, a value of 1 puts its
    // lower edge 200 below the view's. Content must be set.
    position[axis] += (view.Min() - value * (bounds.Size() - view.Size()) - bounds.Min())[axis];
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

Rect ScrollRect::ContentBounds() const {
    // Content smaller than the view counts as filling it, grown away from its pivot.
    const Rect bounds = content->RectIn(Viewport().Owner());
    const Vec2 lacking = glm::max(Viewport().Size() - bounds.Size(), 0.0f);
    // With the pivot at the top, all the missing height is added below, so short content rests at
    // the top.
    const Vec2 min = bounds.Min() - lacking * content->Pivot();
    return Rect::Between(min, min + bounds.Size() + lacking);
}

Vec2 ScrollRect::Correction(Vec2 position) const {
    if (movement == Movement::Unrestricted) return Vec2{0};
    const Rect view = Viewport().LocalRect(), bounds = ContentBounds();
    const Vec2 shift = position - content->AnchoredPosition();
    // The bounds are never smaller than the view, so at most one end per axis needs correcting. A
    // view of 0 to 100 over bounds of 0 to 300, shifted by 20, gives -20.
    const Vec2 correction = (glm::min(view.Min() - bounds.Min() - shift, 0.0f) +
                             glm::max(view.Max() - bounds.Max() - shift, 0.0f)) *
                            Axes();
    return glm::mix(correction, Vec2{0}, glm::lessThan(glm::abs(correction), Vec2{kSettledDistance}));
}

void ScrollRect::Glide(float seconds) {
    // The power makes the slowing independent of frame rate.
    velocity *= Axes() * (inertia ? std::pow(decelerationRate, seconds) : 0);
    if (glm::length(velocity) < kRestingSpeed) velocity = Vec2{0};

    const Vec2 position = content->AnchoredPosition() + velocity * seconds;
    const Vec2 correction = Correction(position);
    // The part of the overshoot that stays after this frame: about half after 0.05 seconds, and
    // none when clamped, which puts the content right at once.
    const float left = movement == Movement::Elastic ? std::exp(-kSpringRate * seconds) : 0;
    velocity = glm::mix(velocity * left * left, velocity, glm::equal(correction, Vec2{0}));
    content->SetAnchoredPosition(position + correction * (1 - left));
}

void ScrollRect::ReportMove() {
    ValueChanged.Raise(NormalizedPosition());
    for (const MethodCall& call : onValueChanged) call.Invoke();
    // Read after the listeners have run, so that a move they make does not set off another report.
    lastPosition = content->AnchoredPosition();
}

}  // namespace ringlets
