/*
 * Finds eases by name and evaluates their curves. Both jobs go through `kCurves`, whose row number
 * is the numeric value of the `Ease`, so the table and the enum have to stay in step. The
 * exponential, circular, back, elastic and bounce families define one curve each here, and the
 * header derives their other forms by mirroring it or joining two halves.
 */
#include "engine/animation/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

namespace ringlets {

namespace {

struct NamedCurve {
    std::string_view name;
    float (*curve)(float);
};

/// In the order of `Ease`.
constexpr NamedCurve kCurves[] = {
    // clang-format off
    {"Unset", Easing::Linear}, {"Linear", Easing::Linear},
    {"InSine", Easing::InSine}, {"OutSine", Easing::OutSine}, {"InOutSine", Easing::InOutSine},
    {"InQuad", Easing::InQuad}, {"OutQuad", Easing::OutQuad}, {"InOutQuad", Easing::InOutQuad},
    {"InCubic", Easing::InCubic}, {"OutCubic", Easing::OutCubic}, {"InOutCubic", Easing::InOutCubic},
    {"InQuart", Easing::InQuart}, {"OutQuart", Easing::OutQuart}, {"InOutQuart", Easing::InOutQuart},
    {"InQuint", Easing::InQuint}, {"OutQuint", Easing::OutQuint}, {"InOutQuint", Easing::InOutQuint},
    {"InExpo", Easing::InExpo}, {"OutExpo", Easing::OutExpo}, {"InOutExpo", Easing::InOutExpo},
    {"InCirc", Easing::InCirc}, {"OutCirc", Easing::OutCirc}, {"InOutCirc", Easing::InOutCirc},
    {"InElastic", Easing::InElastic}, {"OutElastic", Easing::OutElastic}, {"InOutElastic", Easing::InOutElastic},
    {"InBack", Easing::InBack}, {"OutBack", Easing::OutBack}, {"InOutBack", Easing::InOutBack},
    {"InBounce", Easing::InBounce}, {"OutBounce", Easing::OutBounce}, {"InOutBounce", Easing::InOutBounce},
    // clang-format on
};

constexpr double kHalfTurn = std::numbers::pi;

}  // namespace

// The match is exact, case included. An ease beyond the end of the table, such as "Flash", gives
// nothing, just like an unknown name.
std::optional<Ease> EaseNamed(std::string_view name) {
    for (std::size_t i = 0; i < std::size(kCurves); ++i) {
        if (kCurves[i].name == name) return static_cast<Ease>(i);
    }
    return std::nullopt;
}

float Easing::Get(Ease ease, float t) {
    const auto index = static_cast<std::size_t>(ease);
    // `InOutBounce` is row 31, the last, so `Flash` at 32 and the eases after it return `t`. A
    // negative value becomes a huge index and does the same.
    return index < std::size(kCurves) ? kCurves[index].curve(t) : t;
}

float Easing::InSine(float t) {
    return static_cast<float>(1 - std::cos(t * kHalfTurn / 2));
}
float Easing::OutSine(float t) {
    return static_cast<float>(std::sin(t * kHalfTurn / 2));
}
float Easing::InOutSine(float t) {
    return static_cast<float>(-0.5 * (std::cos(kHalfTurn * t) - 1));
}
float Easing::InExpo(float t) {
    // Starts at 2^-10, about 0.001, and ends at exactly 1.
    return static_cast<float>(std::exp2(10.0 * (t - 1)));
}
float Easing::InCirc(float t) {
    // A quarter of a circle; for `t` above 1 the root is of a negative number and gives NaN.
    return 1 - std::sqrt(1 - t * t);
}

float Easing::InBack(float t) {
    constexpr float kOvershoot = 1.70158f;
    // Stays below 0 until `t` is about 0.63, and is lowest, near -0.1, at about 0.42.
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Easing::OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    // The shift by a quarter period starts the sine at -1, which cancels the added 1, so the curve
    // starts at 0. At the end it is about 1.0005.
    return static_cast<float>(std::exp2(-10.0 * t) * std::sin((t - kPeriod / 4) * 2 * kHalfTurn / kPeriod) +
                              1);
}

float Easing::OutBounce(float t) {
    // One fall and three hops, each a parabola that turns at `apex` and `height`.
    constexpr float kSpan = 2.75f;
    const auto hop = [t](float apex, float height) {
        const float fromApex = t - apex / kSpan;
        return kSpan * kSpan * fromApex * fromApex + height;
    };
    // The limits are where neighbouring parabolas meet at 1: at 2 / 2.75 the second gives 0.5² +
    // 0.75 and the third 0.25² + 0.9375.
    if (t < 1 / kSpan) return hop(0, 0);
    if (t < 2 / kSpan) return hop(1.5f, 0.75f);
    if (t < 2.5 / kSpan) return hop(2.25f, 0.9375f);
    return hop(2.625f, 0.984375f);
}

}  // namespace ringlets
