/*
 * Checks the gallery permission and the saving of pictures through Bridge, on a simulated Android
 * device.
 */
#include "engine/platform/Android.h"
#include "services/bridge/Bridge.h"
#include "support/GameTest.h"

namespace ringlets {
namespace {

using BridgeTest = GameTest;

TEST_F(BridgeTest, TheGalleryAsksOnceAndKeepsImagesInsideItsAlbum) {
    TheAndroid().device.gallery = Permission::ShouldAsk;
    Load("Services");
    std::vector<bool> answers;
    Bridge::OnPermissionRequestCompleted().Connect(driver,
                                                   [&](bool isGranted) { answers.push_back(isGranted); });
    // The first query finds the permission undecided and asks; the second finds it decided, so
    // only one answer arrives.
    for (const bool isDetermined : {false, true}) {
        EXPECT_EQ(Bridge::Instance()->IsPhotoLibraryPermissionStatusDetermined(true), isDetermined);
        Step(2);
    }
    EXPECT_THAT(answers, testing::ElementsAre(true));

    // Only the last part, lion.png, may survive from this climbing path.
    Bridge::Instance()->SaveImageToGallery("../../lion.png", ToBytes("picture"));
    Play("expect file Gallery/Zorvanetti/lion.png");
}

}  // namespace
}  // namespace ringlets
