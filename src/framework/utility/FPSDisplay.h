#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"

namespace ringlets {

/// Shows how long a frame takes, smoothed, and the frame rate.
class FPSDisplay final : public Component {
public:
    void Describe(Fields& fields) override { fields("text", text); }

    void OnUpdate() override {
        deltaTime = Lerp(deltaTime, TheClock().RealDeltaTime(), kWeightOfLastFrame);
        const int tenthsOfMs = ToInt(std::round(deltaTime * 10'000));
        text->text =
            Concat(tenthsOfMs / 10, ".", tenthsOfMs % 10, " ms (", ToInt(std::round(1 / deltaTime)), " fps)");
    }

private:
    static constexpr float kWeightOfLastFrame = 0.1f;

    Ref<Text> text;
    float deltaTime = 0;  // seconds
};

}  // namespace ringlets
