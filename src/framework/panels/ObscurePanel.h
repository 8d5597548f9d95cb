#pragma once

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Relays the end of its object's animation to whoever listens.
class ObscurePanel final : public OrluxBehaviour {
public:
    static Signal<>& OnOutAnimationEnded() {
        struct Ended : Signal<> {};
        return AppState<Ended>();
    }

    void Describe(Fields& fields) override {
        OrluxBehaviour::Describe(fields);
        fields.Method("OutAnimationEnded", this, &ObscurePanel::OutAnimationEnded);
    }

    void OnDestroy() override { OnOutAnimationEnded().Clear(); }
    void OutAnimationEnded() { OnOutAnimationEnded().Raise(); }
};

}  // namespace ringlets
