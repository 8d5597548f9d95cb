#pragma once

#include <string>

#include "framework/lifecycle/OrluxBehaviour.h"

namespace ringlets {

/// Remembers which dress the character wears.
class DressCollector final : public OrluxBehaviour, public IListener {
public:
    void Register() override;
    void OnEvent(const EventBase&, std::string_view, Ref<Component>, const Param& param) override;

    /// Empty while it wears its everyday clothes.
    std::string CurrentBundle;
};

}  // namespace ringlets
