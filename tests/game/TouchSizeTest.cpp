/*
 * Plays through the game's scenes at three screen shapes and fails if an object that takes a
 * finger does so over less than 9% of the screen's width. ExpectRoomForFingers runs a script,
 * walks the world and asks TouchSide for each object's size in pixels. The scripts of one run
 * continue from one another, so their order matters: each starts in the scene and slot where the
 * last one ended.
 */
#include "engine/physics/Collider2D.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/touch/TouchObject2D.h"
#include "framework/widgets/ButtonBase.h"
#include "painting/bars/ButtonPaint.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

constexpr float kSmallestShare = 0.09f;  // of the screen's width

/// The shorter side, in pixels, of the area in which an object takes a finger; 0 if it takes none.
float TouchSide(SceneObject& object) {
    if (object.GetComponent<ButtonBase>() || object.GetComponent<Button>() ||
        object.GetComponent<ButtonPaint>()) {
        const auto rectangle = object.GetComponent<RectTransform>();
        // One pixel's step, measured in the rectangle's own units, turns its size into pixels
        // whatever the canvas scale. If a pixel is 0.5 units long, a rectangle of 100 by 60 has a
        // shorter side of 60 / 0.5 = 120 pixels.
        const Vec2 unitsPerPixel = rectangle->ScreenToLocal(rectangle->ScreenCenter() + Vec2{1, 0}) -
                                   rectangle->ScreenToLocal(rectangle->ScreenCenter());
        const Vec2 size = rectangle->LocalRect().Size();
        return std::min(size.x, size.y) / glm::length(unitsPerPixel);
    }
    const auto picture = object.GetComponent<SpriteRenderer>();
    const bool isPutAway = picture && !picture->Enabled();
    if (!object.GetComponent<TouchObject2D>() || isPutAway) return 0;
    float side = 0;
    for (const auto& collider : object.GetComponents<Collider2D>()) {
        const Vec3 extents = collider->WorldBounds().Extents();
        side = std::max(side, std::min(extents.x, extents.y));
    }
    // Extents and orthographicSize are both halves, so the twos cancel. A half side of 1 in a view
    // of half height 10, on a screen 1000 pixels high, gives 1 * 1000 / 10 = 100 pixels.
    return side * static_cast<float>(TheScreen().Height()) / Camera::Main()->orthographicSize;
}

class TouchSizeTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void ExpectRoomForFingers(std::string_view script) {
        Play(script);
        int measured = 0;
        TheWorld().Walk([&](SceneObject& object) {
            const float share = TouchSide(object) / static_cast<float>(TheScreen().Width());
            if (share == 0) return true;
            ++measured;
            EXPECT_GE(share, kSmallestShare) << object.Path() << " in " << TheWorld().ActiveSceneName();
            return true;
        });
        // Without this, a script that ended where nothing takes a finger would pass unnoticed.
        EXPECT_GT(measured, 0) << script;
    }
};

TEST_P(TouchSizeTest, NothingIsTooSmallForAChildsFinger) {
    Play(Concat("restart --size ", GetParam(), " --scene Cover_Scene --pref Tutorial=1"));
    ExpectRoomForFingers("wait 1");
    ExpectRoomForFingers("tap Video\nuntil sound music/intro\nwait 1");
    ExpectRoomForFingers("tap Skip\nuntil scene Cover_Scene\nload Config_Scene\nwait 1");
    ExpectRoomForFingers("load Play_Scene\nwait 3");
    ExpectRoomForFingers("load TovarineStore\nwait 1");
    ExpectRoomForFingers("load Painting_Scene\nwait 1");
    ExpectRoomForFingers("load Main_Scene\nwait 1");
    ExpectRoomForFingers("tap Clown\nuntil scene Game_Scene\nwait 2");
    constexpr const char* kNextSlot = "drag 0.8,0.08 0.3,0.08 0.2\nwait 1\n";
    ExpectRoomForFingers(Concat(kNextSlot, "tap Texture\nwait 1"));
    ExpectRoomForFingers(Concat(kNextSlot, "tap Deck\nwait 1"));
    ExpectRoomForFingers("tap RedCard\nwait 1");
    ExpectRoomForFingers(Concat(kNextSlot, "tap LipStick\nwait 2"));
    // Two slides in one script pass over a slot, so only the second one reached is measured.
    ExpectRoomForFingers(Concat(kNextSlot, kNextSlot));
    ExpectRoomForFingers("tap PhotoCorner\nuntil scene Photo_Scene\nwait 1");
    ExpectRoomForFingers("tap Shutter\nwait 2");
    ExpectRoomForFingers("tap Accept\nuntil scene Gallery_Scene\nwait 2");
}

// The limit follows the width: 9% is about 69 pixels at 768 and about 65 at 720.
INSTANTIATE_TEST_SUITE_P(Shapes, TouchSizeTest, testing::Values("768x1024", "720x1280", "720x1560"));

}  // namespace
}  // namespace ringlets
