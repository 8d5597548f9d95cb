#pragma once

#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/utility/OLog.h"

namespace ringlets {

/// The overlay's log page. It captures from its creation on, and lists the messages while it is enabled.
class OPLogView final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { capture.StartReceiveLogs(); }
    void OnFirstFrame() override;
    void OnUpdate() override;

    OLog& Capture() { return capture; }

private:
    Routine FixScroll();

    Ref<Text> textLog;
    bool ShowLastLogFirst = false;
    Ref<ScrollRect> scroll;
    OLog capture;
};

/// Counts the captured messages, by type, on the overlay's open button.
class OLogBadges final : public Component {
public:
    struct Badge {
        void Describe(Fields& fields);

        std::vector<LogType> logTypes;
        Ref<SceneObject> badgeObject;  // shown while there is something to count
        Ref<Text> text;
    };

    void Describe(Fields& fields) override { fields("badges", badges); }
    void Initialize(OLog& capture) { capture.LogsUpdated.Connect(this, &OLogBadges::UpdateBadges); }

private:
    void UpdateBadges(const OLog::Queue& logs);

    std::vector<Badge> badges;
};

}  // namespace ringlets
