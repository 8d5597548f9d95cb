#pragma once

#include "engine/platform/AppInfo.h"
#include "engine/ui/Text.h"

namespace ringlets {

/// Shows the application's version.
class VersionNumberLocalized final : public Component {
public:
    void Describe(Fields& fields) override { fields("versionText", versionText); }
    void OnFirstFrame() override {
        (versionText ? versionText : Owner().GetComponent<Text>())->text = "Version " + TheAppInfo().version;
    }

private:
    Ref<Text> versionText;  // the one beside it when empty
};

}  // namespace ringlets
