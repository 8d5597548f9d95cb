/*
 * Runs changes over time as nodes in one shared list, to which handles hold weak pointers. Each
 * update steps the nodes that are neither killed nor nested: Step adds the frame's time and calls
 * Seek, which picks the lap and passes its fraction to ShowLap. A single change eases that
 * fraction and shows it, while a sequence seeks its children instead. Nodes leave the list only
 * after the pass, so callbacks may start and kill tweens during it.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/AppState.h"
#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"

namespace ringlets {

namespace detail {

/// A single change, or a sequence of nodes. It can be shown at any time, which is how sequences loop.
struct TweenNode {
    struct Child {
        float start;
        std::shared_ptr<TweenNode> node;
    };

    bool IsEndless() const { return loops < 0; }
    float TotalTime() const {
        // The delay counts once, not per loop: a delay of 1, a duration of 2 and 3 loops make 7
        // seconds.
        return IsEndless() ? std::numeric_limits<float>::infinity()
                           : delay + duration * static_cast<float>(loops);
    }

    template <class Test>
    bool AnyChange(const Test& test) const {
        if (begin) return test(target);
        return std::any_of(children.begin(), children.end(),
                           [&](const Child& c) { return c.node->AnyChange(test); });
    }

    bool HasLostTarget() const {
        return AnyChange([](const Ref<const Object>& changed) { return !changed; });
    }

    /// Shows the node `time` seconds after its start. `increment` counts the incremental loops done.
    void Seek(float time, float increment = 0) {
        time = std::min(time, TotalTime());
        if (time < delay && duration == 0) hasStarted = false;  // so that a callback fires in every loop
        if (time < delay && !hasStarted) return;
        // A node that has started and is sought back before its delay is held at its first moment,
        // which puts its start value back.
        time = std::max(time, delay);
        // Keeps a finished child from calling its completion again while the sequence runs on.
        if (hasStarted && time == shownTime && increment == shownIncrement) return;
        hasStarted = true;
        shownTime = time;
        shownIncrement = increment;

        const bool isOver = time >= TotalTime();
        const float laps = duration > 0 ? (time - delay) / duration : 0;
        // With no delay, a duration of 2 and 3 loops, time 5 gives 2.5 laps: lap 2 at fraction
        // 0.5. At time 6 the node stays on lap 2 at fraction 1 instead of entering a fourth lap.
        const int lap = isOver ? loops - 1 : ToInt(laps);
        if (lap != shownLap && !children.empty()) {
            // Ends the old lap and rewinds to the new one, so that children skipped by a long
            // frame still reach their end.
            ShowLap(shownLap, 1, increment);
            ShowLap(lap, 0, increment);
        }
        shownLap = lap;
        ShowLap(lap, isOver ? 1 : laps - static_cast<float>(lap), increment);
        if (isOver && onComplete && !isKilled) onComplete();
    }

    void ShowLap(int lap, float fraction, float increment) {
        if (loopType == LoopType::Yoyo && lap % 2 == 1) fraction = 1 - fraction;
        // Each finished lap adds one whole change: halfway through lap 2, a linear progress is
        // 2.5.
        if (loopType == LoopType::Incremental) increment += static_cast<float>(lap);
        if (!begin) return ShowChildren(fraction * duration, children.size() == 1 ? increment : 0);
        if (!target) return;
        // Made at the first show, so the start value is the one found then, after any delay.
        if (!show) show = begin();
        // Reversed, progress runs from 1 down to 0, and increments push it further below.
        show(isReversed ? Eased(1 - fraction) - increment : Eased(fraction) + increment);
    }

    void ShowChildren(float time, float increment) {
        // Going back, later changes are undone first, so that the earliest has the last word.
        const bool isRewinding = time < std::exchange(shownChildTime, time);
        for (std::size_t i = 0; i < children.size() && !isKilled; ++i) {
            // A copy, because a completion callback may add to the children and move them in
            // memory.
            const Child child = children[isRewinding ? children.size() - 1 - i : i];
            // At the end each child gets its own full time, so rounding in the subtraction cannot
            // leave it just short.
            child.node->Seek(time >= duration ? child.node->TotalTime() : time - child.start, increment);
        }
    }

    float Eased(float fraction) const {
        if (!curve.IsEmpty()) return curve.Evaluate(fraction * curve.EndTime());
        // The ends skip the easing, so a change without a curve lands exactly on 0 and 1.
        return fraction <= 0 || fraction >= 1 ? fraction : Easing::Get(ease, fraction);
    }

    Ref<const Object> target;
    std::function<Tween::Show()> begin;  // empty for a sequence
    Tween::Show show;
    std::vector<Child> children;
    std::function<void()> onComplete;

    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    Curve curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool isRealTime = false;
    bool isReversed = false;

    float elapsed = 0;
    float shownTime = 0;
    float shownChildTime = 0;
    float shownIncrement = 0;
    int shownLap = 0;
    bool hasStarted = false;
    bool isNested = false;
    bool isKilled = false;
};

}  // namespace detail

namespace {

using detail::TweenNode;

struct RunningTweens final : Object {
    RunningTweens() { TheApplication().Phase(FramePhase::Tweens).Connect(this, &RunningTweens::Update); }
    void Update();

    std::vector<std::shared_ptr<TweenNode>> nodes;
};

std::shared_ptr<TweenNode> NewNode() {
    // The list owns the node, so a tween runs on when its handle is dropped.
    return AppState<RunningTweens>().nodes.emplace_back(std::make_shared<TweenNode>());
}

/// Visits the tweens that run now. `visit` may start and kill others.
template <class Visit>
void ForEachRunning(const Visit& visit) {
    const auto& nodes = AppState<RunningTweens>().nodes;
    // The count is taken first, so tweens started by a visit wait for the next pass. The index and
    // the copied pointer stay good if the list grows.
    for (std::size_t i = 0, count = nodes.size(); i < count; ++i) {
        const std::shared_ptr<TweenNode> node = nodes[i];
        if (!node->isKilled && !node->isNested) visit(*node);
    }
}

void KillNode(TweenNode& node, bool complete) {
    // Seeking must come before the kill, since a killed node runs neither its children nor its
    // completion. An endless tween has no end to jump to.
    if (complete && !node.IsEndless()) node.Seek(node.TotalTime());
    node.isKilled = true;
}

void Step(TweenNode& node) {
    if (node.HasLostTarget()) return KillNode(node, false);
    node.elapsed += node.isRealTime ? TheClock().RealDeltaTime() : DeltaTime();
    const bool ranWell = Guarded(typeid(Tween), "update", [&node] { node.Seek(node.elapsed); });
    // A failed update ends the tween, so the failure is not repeated every frame.
    if (!ranWell || node.elapsed >= node.TotalTime()) KillNode(node, false);
}

void RunningTweens::Update() {
    ForEachRunning(Step);
    // Nested nodes live on through their sequence's list of children.
    std::erase_if(nodes, [](const auto& node) { return node->isKilled || node->isNested; });
}

}  // namespace

Tween Tween::Custom(Ref<const Object> target, float duration, std::function<Show()> begin) {
    const auto node = NewNode();
    node->target = std::move(target);
    node->duration = std::max(duration, 0.0f);
    node->begin = std::move(begin);
    return Tween{node};
}

Tween Tween::Sequence() {
    return Tween{NewNode()};
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto live = node.lock()) {
        live->ease = ease;
        live->curve = {};
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (const auto live = node.lock()) live->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto live = node.lock()) live->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (const auto live = node.lock()) {
        // Zero loops count as one, and any negative number is endless.
        live->loops = loops == 0 ? 1 : loops;
        live->loopType = type;
    }
    return *this;
}

Tween Tween::SetRealTime(bool isRealTime) const {
    if (const auto live = node.lock()) live->isRealTime = isRealTime;
    return *this;
}

Tween Tween::Reverse() const {
    if (const auto live = node.lock(); live && live->begin) {
        live->isReversed = true;
        // Calls begin at once, which fixes the start value, and shows the far end without waiting
        // for an update.
        live->ShowLap(0, 0, 0);
    }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto live = node.lock()) live->onComplete = std::move(callback);
    return *this;
}

Tween Tween::Append(const Tween& tween) const {
    return Insert(tween, false);
}
Tween Tween::Join(const Tween& tween) const {
    return Insert(tween, true);
}

Tween Tween::Insert(const Tween& tween, bool joinsLast) const {
    const auto sequence = node.lock();
    const auto child = tween.node.lock();
    if (!sequence || !child) return *this;
    // An endless child would make the sequence's duration infinite, so it plays once.
    if (child->IsEndless()) child->loops = 1;
    child->isNested = true;
    const float start =
        joinsLast && !sequence->children.empty() ? sequence->children.back().start : sequence->duration;
    sequence->children.push_back({start, child});
    // If the last child starts at 3 and the sequence lasts 5, a joined tween of 4 seconds also
    // starts at 3 and extends it to 7. The child's time is read only here, so later changes to its
    // delay or loops do not move the end.
    sequence->duration = std::max(sequence->duration, start + child->TotalTime());
    return *this;
}

void Tween::Kill(bool complete) const {
    if (IsActive()) KillNode(*node.lock(), complete);
}

bool Tween::IsActive() const {
    const auto live = node.lock();
    return live && !live->isKilled;
}

void KillTweens(const Ref<const Object>& target, bool complete) {
    if (!target) return;
    const auto isTarget = [&target](const Ref<const Object>& changed) {
        const auto component = changed.As<const Component>();
        // An object matches the tweens of its components, but a component does not match those of
        // its object.
        return changed == target || (component && target == &component->Owner());
    };
    ForEachRunning([&](TweenNode& node) {
        if (node.AnyChange(isTarget)) KillNode(node, complete);
    });
}

}  // namespace ringlets
