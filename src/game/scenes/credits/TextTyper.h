#pragma once

#include "engine/Engine.h"

namespace ringlets {

class Text;

/// Types its object's text out letter by letter.
class TextTyper final : public Component {
public:
    /// After a `LocalizedString` has put its translation in.
    static constexpr int kOrder = 1;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

private:
    Routine TypeText(Ref<Text> textComp, std::u32string message) const;

    float DelayActivation = 0;  // seconds
    float letterPause = 0.2f;   // seconds
};

}  // namespace ringlets
