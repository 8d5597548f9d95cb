/*
 * Covers two small helpers of the hair code: a component that resizes its box collider on events,
 * and the naming of saved presets from the clock. Both need the running game, one for its event
 * posts and the other for a clock that can be set.
 */
#include "engine/physics/Collider2D.h"
#include "game/common/EventGame.h"
#include "game/hair/HairHelpers.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using HairHelpersTest = GameTest;

TEST_F(HairHelpersTest, TheResizingColliderIsAlwaysSquareAndResetsToItsStartWidth) {
    const auto object = CreateObject("Box");
    const auto box = object->AddComponent<BoxCollider2D>();
    // The box starts out oblong, which shows that a reset squares it by its width of 2 and not its
    // height of 1.
    box->size = {2, 1};
    object->AddComponent<ResizingCollider>();
    Step();

    Post(EventGame::evResizeCollider, 3.5f);
    EXPECT_EQ(box->size, Vec2(3.5f, 3.5f));
    Post(EventGame::evResetCollider);
    EXPECT_EQ(box->size, Vec2(2, 2));
}

TEST_F(HairHelpersTest, PresetsSavedWithinOneSecondHaveNamesOfTheirOwn) {
    constexpr double kEpoch = 8 * 60 * 60;  // the names count from 08:00 UTC
    // Quarters and halves are exact in binary, so the names carry no rounding digits.
    TheClock().SetUnixTime(kEpoch + 1'700'000'000.25);
    const std::string first = HairStyleSaver::SetUniqueName();
    TheClock().SetUnixTime(kEpoch + 1'700'000'000.5);
    EXPECT_EQ(first, "1700000000.25");
    EXPECT_EQ(HairStyleSaver::SetUniqueName(), "1700000000.5");
}

}  // namespace

}  // namespace ringlets
