/*
 * Renders the captured log queue as one rich-text string and counts the same queue by message type
 * for badges. The page polls its capture on each update and rebuilds the whole text when there is
 * something new, while the badges are driven by the capture's `LogsUpdated` signal. Both read the
 * same `OLog`, which reaches the badges through `Initialize`.
 */
#include "framework/overlay/OPLogView.h"

#include "engine/ui/Canvas.h"
#include "framework/utility/HelperStringFormat.h"

namespace ringlets {

namespace {

constexpr float kLeftEdge = 0.001f;
constexpr float kScrollFixSeconds = 0.2f;

std::string Entry(const OLog::Log& log) {
    using HelperStringFormat::Colored;
    if (log.type == LogType::Message)
        return Concat(" [", Colored("Log", Colors::green), "] ", log.message, "\n");
    if (log.type == LogType::Warning)
        return Concat(" [", Colored("Warning", Colors::yellow), "] ", log.message, "\n");
    return Concat(" [", Colored(EnumName(log.type), Colors::red), "] ", log.message, "\n", log.stackTrace,
                  "\n");
}

}  // namespace

void OPLogView::Describe(Fields& fields) {
    fields("textLog", textLog);
    fields("ShowLastLogFirst", ShowLastLogFirst);
}

void OPLogView::OnFirstFrame() {
    scroll = Owner().Root().FindDescendant("LogScrollView")->GetComponent<ScrollRect>();
    Start(FixScroll());
    textLog->richText = true;
}

void OPLogView::OnUpdate() {
    if (!capture.NewMessagesAvailable() || !textLog || !textLog->IsLive()) return;
    std::string& text = textLog->text;
    text.clear();
    // Inserting at 0 puts each entry before the earlier ones, so a queue of A, B, C reads C, B, A;
    // inserting at the end keeps A, B, C.
    for (const OLog::Log& log : capture.GetLogs())
        text.insert(ShowLastLogFirst ? 0 : text.size(), Entry(log));
    scroll->SetNormalizedPosition(kHorizontal, kLeftEdge);
}

Routine OPLogView::FixScroll() {
    scroll->SetNormalizedPosition(kHorizontal, 0.5f);
    co_await Seconds(kScrollFixSeconds);
    scroll->SetNormalizedPosition(kHorizontal, kLeftEdge);
    Canvas::RefreshAll();
}

void OLogBadges::Badge::Describe(Fields& fields) {
    fields("logTypes", logTypes);
    fields("badgeObject", badgeObject);
    fields("text", text);
}

void OLogBadges::UpdateBadges(const OLog::Queue& logs) {
    for (const Badge& badge : badges) {
        // A message counts once for a badge, even if the badge lists its type twice.
        const auto count = std::ranges::count_if(
            logs, [&](const OLog::Log& log) { return std::ranges::count(badge.logTypes, log.type) > 0; });
        if (badge.text) badge.text->text = Concat(count);
        if (badge.badgeObject) badge.badgeObject->SetActive(count > 0);
    }
}

}  // namespace ringlets
