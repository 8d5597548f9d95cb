/*
 * Runs a swing, a camera shake and a camera zoom on the test's clock and checks where they end.
 * Each test adds the component to an object, starts it, lets frames pass with Step or Wait, and
 * compares the position or the camera's size.
 */
#include "engine/render/Camera.h"
#include "framework/movement/CameraControls.h"
#include "framework/movement/Movements.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using MovementTest = GameTest;

TEST_F(MovementTest, ASwingRunsSmoothlyFromEndToEnd) {
    const auto swing = CreateObject("Swing")->AddComponent<LinearMovement>();
    Step();
    swing->ActivateMovement();
    float x = 1, least = x;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        // The limit is on the change since the previous frame, so a jump where the swing turns
        // round fails even if both ends are right.
        ASSERT_NEAR(swing->Owner().Position().x, x, 0.02f);
        x = swing->Owner().Position().x;
        least = std::min(least, x);
    }
    EXPECT_EQ(least, -2);
}

TEST_F(MovementTest, OverlappingShakesEndWhereTheFirstBegan) {
    const auto shake = CreateObject("Shaken")->AddComponent<CameraShake>();
    Linker linker;
    FieldList{*shake}.Read({{"shakeDuration", 0.3}, {"shakeAmountBig", 1}}, linker);
    const Vec3 rest{3, 4, 5};
    shake->Owner().SetPosition(rest);
    shake->Shake(true);
    Wait(0.1);
    EXPECT_NE(shake->Owner().Position(), rest);
    // This shake begins while the object is displaced. Were that place taken as the one to return
    // to, the object would end beside its rest.
    shake->Shake(true);
    Wait(0.5);
    EXPECT_EQ(shake->Owner().Position(), rest);
}

TEST_F(MovementTest, AZoomEndsAtItsSizeEvenInNoTime) {
    Load("Page_A");
    const auto camera = Camera::Main();
    const auto zoom = camera->Owner().AddComponent<CameraPrincipale>();
    zoom->ZoomIn(3, 0);
    // Zooming in to a larger size than the present one must change nothing.
    zoom->ZoomIn(9, 0);
    EXPECT_EQ(camera->orthographicSize, 3);
    zoom->ZoomOut(6, 0.5f);
    Wait(1);
    EXPECT_NEAR(camera->orthographicSize, 6, 0.11f);

    // With the time scale at 0 half a second of game time never passes, so the zoom has to reach
    // its size at once.
    TheClock().timeScale = 0;
    Step();
    zoom->ZoomOut(8, 0.5f);
    EXPECT_EQ(camera->orthographicSize, 8);
}

}  // namespace

}  // namespace ringlets
