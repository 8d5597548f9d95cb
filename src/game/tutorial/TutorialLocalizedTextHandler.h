#pragma once

#include <array>

#include "engine/Engine.h"

namespace ringlets {

class Text;

/// Fills the tutorial's six texts in the current language.
class TutorialLocalizedTextHandler final : public Component {
public:
    static constexpr std::size_t kTextCount = 6;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    std::array<Ref<Text>, kTextCount> texts;
};

}  // namespace ringlets
