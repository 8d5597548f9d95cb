/*
 * Takes a photo by way of the real scenes and compares the saved file with two pictures rendered
 * from the same camera, one with the logo and one without. Pixels where those two clearly differ
 * belong to the logo, and most of them must resemble the picture that has it. This is repeated for
 * two portrait screens of different proportions.
 */
#include "engine/platform/Preferences.h"
#include "game/scenes/photo/PhotoFiles.h"
#include "game/scenes/photo/RenderTextureHandler.h"
#include "support/GameTest.h"
#include "support/Pixels.h"

namespace ringlets {

namespace {

class PhotoSceneTest : public GameTest {
protected:
    static Ref<SpriteRenderer> Logo() { return FindObject("Logo")->GetComponent<SpriteRenderer>(); }

    /// What the photo camera sees now, with or without the logo.
    static Image Photograph(bool withLogo) {
        Logo()->color.a = withLogo ? 1 : 0;
        const Image picture =
            Image::Decode(FindComponent<RenderTextureHandler>()->MakePngFromCamera("probe", 1024)).value();
        // The logo is hidden again, as it is on the screen, so one picture leaves nothing behind
        // for the next.
        Logo()->color.a = 0;
        return picture;
    }
};

TEST_F(PhotoSceneTest, ThePhotoIsASquareOf1024PixelsOnEveryScreenAndOnlyItBearsTheLogo) {
    constexpr int kClearlyOther = 64;  // of 255, in some channel
    for (const IVec2 screen : {IVec2{768, 1024}, {720, 1560}}) {
        SCOPED_TRACE(screen.y);
        // The size is set before the restart, and the preference after it, ahead of the scene that
        // needs it.
        driver.options.size = screen;
        Restart();
        ThePreferences().SetInt("Tutorial", 1);
        Load("Game_Scene");
        Play("wait 2\ntap PhotoCorner\nuntil scene Photo_Scene\nwait 1\ntap Shutter\nwait 1.5");
        EXPECT_EQ(Logo()->color.a, 0);
        ASSERT_TRUE(FindComponent<RenderTextureHandler>()->SaveToDisk("taken"));
        const Image taken = Image::Decode(Files::Read(PhotoPath("taken")).value()).value();
        EXPECT_EQ(taken.Size(), IVec2{1024});

        const Image with = Photograph(true), without = Photograph(false);
        int logoPixels = 0, logoPixelsTaken = 0;
        for (std::size_t i = 0; i < taken.pixels.size(); ++i) {
            if (Difference(with.pixels[i], without.pixels[i]) <= kClearlyOther) continue;
            ++logoPixels;
            // A closer match is enough, as the saved photo need not equal either picture exactly.
            if (Difference(taken.pixels[i], with.pixels[i]) < Difference(taken.pixels[i], without.pixels[i]))
                ++logoPixelsTaken;
        }
        // A minimum count keeps the nine-tenths check from resting on a handful of pixels.
        EXPECT_GT(logoPixels, 1000);
        EXPECT_GT(logoPixelsTaken, logoPixels * 9 / 10);
    }
}

}  // namespace

}  // namespace ringlets
