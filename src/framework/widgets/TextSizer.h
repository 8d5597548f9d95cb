/*
 * Declares a component that compares a snapshot of its text, size and axes at each update and
 * refits on a difference. `Refresh` drops the snapshot and must run before any fitting happens,
 * which the first frame sees to.
 */
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "engine/ui/Text.h"

namespace ringlets {

/// Keeps its rectangle fitted to a text.
class TextSizer : public UiComponent {
public:
    enum class Mode { None, Horizontal, Vertical, Both };

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }
    void OnUpdate() override;

    virtual float MinX() const { return Limit(kHorizontal, MinSize); }
    virtual float MinY() const { return Limit(kVertical, MinSize); }
    virtual float MaxX() const { return Limit(kHorizontal, MaxSize); }
    virtual float MaxY() const { return Limit(kVertical, MaxSize); }
    /// Takes up `Text`, and fits at the next frame whatever has changed.
    virtual void Refresh();

    Ref<ringlets::Text> Text;
    bool ResizeTextObject = true;
    Vec2 Padding{0};
    Vec2 MaxSize{1000, std::numeric_limits<float>::infinity()};
    Vec2 MinSize{0};
    Mode ControlAxes = Mode::Both;

private:
    // Padding and the limits are not part of the snapshot, so a change to them alone needs a
    // `Refresh`.
    struct Fitted {
        std::string text;
        Vec2 size;
        Mode axes;
        bool operator==(const Fitted&) const = default;
    };

    bool Controls(Axis axis) const;
    // For an axis that is not controlled, the minimum and the maximum are both the present size
    // less padding.
    float Limit(Axis axis, Vec2 limits) const;
    Fitted Current() const { return {Text->text, Rectangle().Size(), ControlAxes}; }

    // True until `Refresh` has seen a text, so assigning `Text` later needs another `Refresh`.
    bool _isTextNull = true;
    std::optional<Fitted> lastFit;
};

}  // namespace ringlets
