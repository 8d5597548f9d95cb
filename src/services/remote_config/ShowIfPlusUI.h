#pragma once

#include "framework/lifecycle/OrluxConstants.h"
#include "services/remote_config/RemoteConfigurationManger.h"

namespace ringlets {

/// Keeps its object for one of the two home screens, between which a remote setting chooses.
class ShowIfPlusUI final : public Component {
public:
    void Describe(Fields& fields) override { fields("disableIfUIPlus", disableIfUIPlus); }
    void OnFirstFrame() override {
        Owner().SetActive(RemoteValue<bool>(OrluxConstants::IsPlusUIActiveKey) != disableIfUIPlus);
    }

private:
    bool disableIfUIPlus = false;
};

}  // namespace ringlets
