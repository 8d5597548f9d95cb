#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/core/Ref.h"

namespace ringlets {

enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int kLoopForever = -1;

namespace detail {
struct TweenNode;
}

/// A handle to a change over time, or to a sequence of them. A tween starts by itself at the next
/// update, from the value it then finds, and ends with its target. Calls on a handle that is empty, or
/// whose tween has ended, are ignored. `Tweens.h` makes the usual ones.
class Tween {
public:
    /// Shows the change at an eased progress, which is 0 at the start and 1 at the end.
    using Show = std::function<void(float progress)>;

    Tween() = default;
    /// `begin` is called once, when the change starts.
    static Tween Custom(Ref<const Object> target, float duration, std::function<Show()> begin);
    /// An empty sequence. It ends with the first of its tweens' targets to be destroyed.
    static Tween Sequence();

    /// The default is `Ease::OutQuad`.
    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    /// Inside a sequence, a delay is a gap.
    Tween SetDelay(float seconds) const;
    /// A sequence loops incrementally only when it holds a single tween; otherwise it restarts.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Runs on real time, whatever the time scale. Inside a sequence, the sequence decides.
    Tween SetRealTime(bool isRealTime = true) const;
    /// Makes a single change take its start value now, jump to its end, and run back from there.
    Tween Reverse() const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Adds to the end of a sequence. Set `tween` up first.
    Tween Append(const Tween& tween) const;
    /// Adds a tween that starts together with the one appended last.
    Tween Join(const Tween& tween) const;

    /// Stops where it is; with `complete`, first jumps to the end and calls the completion.
    void Kill(bool complete = false) const;
    bool IsActive() const;

private:
    explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : node{node} {}
    Tween Insert(const Tween& tween, bool joinsLast) const;

    std::weak_ptr<detail::TweenNode> node;
};

/// Kills the tweens of `target`, and the sequences that hold one. An object's include its components'.
void KillTweens(const Ref<const Object>& target, bool complete = false);

}  // namespace ringlets
