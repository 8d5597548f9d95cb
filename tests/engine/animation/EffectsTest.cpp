/*
 * Tests particles, video and cloth in the AnimationTest scene by letting game time pass and
 * reading counts, screen pixels or points of the cloth. The waits are chosen to fall inside or
 * after an effect, so a change to the scene's timings can upset them.
 */
#include "engine/animation/Cloth.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tweens.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

class EffectsTest : public GameTest {
protected:
    EffectsTest() { Load("AnimationTest"); }

    static Color32 PixelAt(const SceneObject& object) {
        const IVec2 pixel = Camera::Main()->WorldToScreenPoint(object.Position());
        return TheRenderWorld().CaptureScreen().At(pixel.x, pixel.y);
    }
};

TEST_F(EffectsTest, StoppedParticlesLiveOutTheirLivesAndTheSystemCanPlayAgain) {
    const auto sparks = FindComponent<ParticleSystem>();
    for (int round = 0; round < 2; ++round) {
        sparks->Play();
        Wait(1.05);
        sparks->Stop();
        Wait(0.5);
        // Stopping ends the supply but not the particles in flight: 10 are still alive after half
        // a second, and two seconds later none are. The second round shows that Stop is not final.
        EXPECT_EQ(sparks->ParticleCount(), 10);
        Wait(2);
        EXPECT_EQ(sparks->ParticleCount(), 0);
    }
}

TEST_F(EffectsTest, AVideoIsFilmedOntoItsPlayerEndsOnceAndLeavesNothingBehind) {
    const auto player = FindComponent<VideoPlayer>();
    int ends = 0;
    player->LoopPointReached.Connect(player, [&] { ++ends; });
    player->Play();
    Step();
    EXPECT_EQ(PixelAt(player->Owner()), (Color32{0, 0, 255, 255}));
    Wait(2);
    EXPECT_EQ(PixelAt(player->Owner()).b, 0);
    EXPECT_EQ(ends, 1);

    Destroy(player->Owner());
    Step(2);
    EXPECT_FALSE(FindObject("Heart"));
}

TEST_F(EffectsTest, AClothTrailsBehindASlideAndComesToHangAgain) {
    const auto cloth = FindComponent<Cloth>();
    const Vec2 rest = cloth->PointAt(10, 13);
    TweenLocalMoveX(cloth->Owner(), 20, 2).SetEase(Ease::InOutSine);
    // The slide takes 2 seconds, so 0.8 catches it under way. The later wait of 4 leaves the cloth
    // 2.8 seconds to settle after the slide has ended.
    Wait(0.8);
    EXPECT_LT(cloth->PointAt(10, 13).x, rest.x - 0.5f);
    Wait(4);
    EXPECT_LT(Distance2D(cloth->PointAt(10, 13), rest), 0.3f);
}

}  // namespace

}  // namespace ringlets
