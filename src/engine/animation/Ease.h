#pragma once

#include <optional>
#include <string_view>

namespace ringlets {

/// How a change speeds up and slows down. Content names an ease as it is written here.
enum class Ease {
    // clang-format off
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
    INTERNAL_Zero, INTERNAL_Custom,
    // clang-format on
};

std::optional<Ease> EaseNamed(std::string_view name);

/// The easing curves, for a progress `t` from 0 to 1. None clamps `t`, and the exponential and elastic
/// ones miss their ends by up to a thousandth.
struct Easing {
    /// The curve of `ease` at `t`; `t` itself for an ease that has no curve.
    static float Get(Ease ease, float t);

    static float Linear(float t) { return t; }

    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);

    static float InQuad(float t) { return t * t; }
    static float OutQuad(float t) { return Mirrored(InQuad, t); }
    static float InOutQuad(float t) { return InThenOut(InQuad, t); }

    static float InCubic(float t) { return t * t * t; }
    static float OutCubic(float t) { return Mirrored(InCubic, t); }
    static float InOutCubic(float t) { return InThenOut(InCubic, t); }

    static float InQuart(float t) { return t * t * t * t; }
    static float OutQuart(float t) { return Mirrored(InQuart, t); }
    static float InOutQuart(float t) { return InThenOut(InQuart, t); }

    static float InQuint(float t) { return t * t * t * t * t; }
    static float OutQuint(float t) { return Mirrored(InQuint, t); }
    static float InOutQuint(float t) { return InThenOut(InQuint, t); }

    static float InExpo(float t);
    static float OutExpo(float t) { return Mirrored(InExpo, t); }
    static float InOutExpo(float t) { return InThenOut(InExpo, t); }

    static float InCirc(float t);
    static float OutCirc(float t) { return Mirrored(InCirc, t); }
    static float InOutCirc(float t) { return InThenOut(InCirc, t); }

    static float InElastic(float t) { return Mirrored(OutElastic, t); }
    static float OutElastic(float t);
    static float InOutElastic(float t) { return InThenOut(InElastic, t); }

    static float InBack(float t);
    static float OutBack(float t) { return Mirrored(InBack, t); }
    static float InOutBack(float t) { return InThenOut(InBack, t); }

    static float InBounce(float t) { return Mirrored(OutBounce, t); }
    static float OutBounce(float t);
    static float InOutBounce(float t) { return InThenOut(InBounce, t); }

private:
    static float Mirrored(float (*curve)(float), float t) { return 1 - curve(1 - t); }
    static float InThenOut(float (*in)(float), float t) {
        return t < 0.5f ? in(2 * t) * 0.5f : 1 - 0.5f * in(2 * (1 - t));
    }
};

}  // namespace ringlets
