/*
 * Drives accessories through the running makeover scene with simulated fingers, from the
 * dispensers to being worn, moved, pinched, photographed and dropped. Most tests call Open, get a
 * brooch from Wear and then judge it by IsWorn, its sorting layer or its transform. Being worn
 * ends before the object itself does, so tests wait 1.5 seconds before they expect the reference
 * to a fallen brooch to be empty.
 */
#include <set>

#include "engine/animation/BoneFollower.h"
#include "engine/assets/DataFolders.h"
#include "engine/physics/Collider2D.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/accessories/DressingFixture.h"
#include "game/hair/CustomLineRenderer.h"

namespace ringlets {

namespace {

using AccessoryTest = DressingFixture;

TEST_F(AccessoryTest, TapsOnTheDispensersShowEveryThingLargeEnoughAndLeaveNothingOnLongHair) {
    constexpr float kFingerSize = 2.25f;  // 9% of the widest view
    // A name is noted before its tap, so six rounds can note at most six things per dispenser. A
    // dispenser holding a seventh would fail the check against the template folders below.
    constexpr int kMostTaps = 6;
    Open(kDressSlot, {"PERSONAGGIO_LEONE", "PERSONAGGIO_LEONE_base.json"});
    std::set<std::string> offered;
    for (int tap = 0; tap < kMostTaps; ++tap) {
        for (const auto& generator : FindComponents<DraggableGenerator>()) {
            const SceneObject& item = generator->Owner().Child(0);
            SCOPED_TRACE(item.Name());
            offered.insert(item.Name());
            const Bounds bounds = item.GetComponentInChildren<Collider2D>()->WorldBounds();
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), kFingerSize);
            // Distance of the centre from the middle plus half the width: the whole thing must lie
            // between -7.6 and 7.6.
            EXPECT_LE(std::abs(bounds.Center().x) + bounds.Extents().x, 7.6f);
            driver.Tap(Pixels(bounds.Center()));
            Wait(0.1);
        }
        Wait(0.4);
    }
    for (const char* folder : {"templates/Accessories", "templates/Dresses"}) {
        for (const std::string& name : TheData().List(folder, ".json")) {
            EXPECT_TRUE(offered.contains(name) || name.starts_with("Base/") || name == "Order") << name;
        }
    }
    Wait(1);
    // One draggable per dispenser means that everything tapped loose has gone and each dispenser
    // has been filled again.
    EXPECT_EQ(FindComponents<DraggableObject>().size(), FindComponents<DraggableGenerator>().size());
}

TEST_F(AccessoryTest, WhereItIsDroppedDecidesWhatItHangsOnAndItsLayer) {
    Open(kCutSlot);
    const struct {
        const char* name;
        Vec2 place;
        bool isOnBone;
        const char* layer;
    } cases[] = {{"hair-bow", kCrownOfHair, false, "Cappello"},
                 {"star-sticker", kForehead, true, "Cappello"},
                 {"heart-sticker", {0, -1.2f}, true, "Occhiali"},
                 {"gold-earring", {5, 1.2f}, true, "Orecchie"},
                 {"medal", kChest, true, "Orecchie"},
                 {"top-hat", {-2, -4}, true, "Cappello"}};
    for (const auto& [name, place, isOnBone, layer] : cases) {
        SCOPED_TRACE(name);
        const auto brooch = Wear(name, place);
        EXPECT_TRUE(IsWorn(name));
        // The holder's BoneFollower tells the two supports apart: it runs for a thing on a bone
        // and is off for one on hair, which moves with its strand.
        EXPECT_EQ(brooch->Owner().GetComponentInParent<BoneFollower>()->Enabled(), isOnBone);
        EXPECT_EQ(LayerOf(brooch), layer);
    }

    const auto lost = Wear("crown", kThinAir);
    Wait(1.5);
    EXPECT_FALSE(lost);
    // Asking for zero times checks that no crown is still on record, which a plain IsWorn could
    // not show.
    EXPECT_TRUE(IsWorn("crown", 0));
}

TEST_F(AccessoryTest, OnAnAnimalWithoutBodyRegionsTheLowerFurStillWearsItInFront) {
    Open(kCutSlot, {"PERSONAGGIO_LEONE", "PERSONAGGIO_LEONE_base.json"});
    // With these regions gone, hair is what remains to catch the bow, so the result depends on the
    // strands alone.
    Destroy(FindObject("Face-Body_Colliders"));
    Step(1);
    constexpr float kReach = 2;  // an accessory's, in units
    const auto isUnderUpperHair = [&](Vec2 point) {
        return std::ranges::any_of(head->GetUpperHair(), [&](const Ref<HairObject>& strand) {
            float distance = 0;
            return strand->IsAlmostNear(point, kReach, distance, 0);
        });
    };
    // The last lower tip farther than kReach from all upper hair wins. It stays empty if there is
    // none, and the assertion then stops the test before the value is read.
    std::optional<Vec2> lowerTip;
    for (const auto& strand : head->GetLowerHair()) {
        const auto line = strand->LineRenderer();
        const Vec2 tip = line->GetSkeletonWorldPosition(line->GetSkeletonCount() - 1);
        if (!isUnderUpperHair(tip)) lowerTip = tip;
    }
    ASSERT_TRUE(lowerTip);
    const auto bow = Wear("hair-bow", *lowerTip);
    ASSERT_TRUE(bow);
    EXPECT_EQ(LayerOf(bow), "Cappello");
}

TEST_F(AccessoryTest, ItGoesWithTheHeadAndFallsWithItsStrand) {
    Open(kCutSlot);
    const auto bow = Wear("hair-bow", kCrownOfHair), star = Wear("star-sticker", kForehead);
    const auto face = FindObject("FaceCenter");
    // Heights are kept relative to the face, so the jump itself cancels out and only slipping
    // against the head is measured.
    const float bowAbove = bow->Owner().Position().y - face->Position().y;
    const float starAbove = star->Owner().Position().y - face->Position().y;
    const float rest = face->Position().y;
    FindObject("SkeletonModel")
        ->GetComponent<SkeletonAnimation>()
        ->State()
        .SetAnimation(1, "Jump_OnlyBody", false);
    // The check is made in mid-jump, once the face has risen 0.4 units. The bow gets a wider
    // tolerance than the star because it hangs on hair and not on a bone.
    WaitUntil([&] { return face->Position().y > rest + 0.4f; });
    EXPECT_NEAR(bow->Owner().Position().y - face->Position().y, bowAbove, 0.3f);
    EXPECT_NEAR(star->Owner().Position().y - face->Position().y, starAbove, 0.1f);

    // Each strand lets go of what it carries. The star is on a bone, so it must stay when the bow
    // falls.
    for (const auto& strand : head->GetHair()) Post(EventGame::evRemoveAttachables, strand);
    Wait(1.5);
    EXPECT_FALSE(bow);
    EXPECT_TRUE(IsWorn("star-sticker"));
}

TEST_F(AccessoryTest, TwoFingersTurnAndStretchItWithinLimitsAndAFlickThrowsItAway) {
    Open(kCutSlot);
    const auto tie = Wear("spotty-bow-tie", {0, 2});
    const Vec2 centre = tie->Owner().Position2D();
    driver.Down(0, Pixels(centre - Vec2{1, 0}));
    driver.Down(1, Pixels(centre + Vec2{1, 0}));
    // The fingers start 2 units apart on a level line. Finger 0 stays at (-1, 0) and finger 1 goes
    // to (4, 5), a vector of (5, 5): an angle of 45 degrees and a stretch of about 3.5, which the
    // limit of 3 cuts short.
    driver.Move(1, Pixels(centre + Vec2{4, 5}), 1);
    driver.Up(1);
    driver.Up(0);
    EXPECT_NEAR(tie->Owner().Angle(), 45, 5);
    EXPECT_THAT(tie->Owner().LocalScale().x,
                testing::AllOf(testing::Gt(1.1f), testing::Le(3 * tie->StartScale)));
    EXPECT_TRUE(IsWorn("spotty-bow-tie"));

    Wait(0.5);
    // Two units in 0.1 seconds is fast enough to count as a throw, although the tie is let go
    // close to where it was worn.
    Drag(tie->Owner().Position2D(), tie->Owner().Position2D() - Vec2{0, 2}, 0.1);
    Wait(1.5);
    EXPECT_FALSE(tie);
    EXPECT_FALSE(IsWorn("spotty-bow-tie"));
}

TEST_F(AccessoryTest, PinchedPastItsSizeLimitsItStaysUnderTheFingersAndWorn) {
    // The scale may stop short of a limit by up to kLastStep, so opening must end between 1.25 and
    // 1.35 and shutting between 0.35 and 0.45.
    constexpr float kSmallest = 0.35f, kLargest = 3 * 0.45f, kLastStep = 0.1f;
    const struct {
        const char* gesture;
        std::vector<Vec2> lowerFinger;  // where it goes, from the centre
        float smallest, largest;        // the scale it ends with
    } cases[] = {{"open", {{0, -6}}, kLargest - kLastStep, kLargest},
                 {"shut", {{0, -2.5f}, {0, 0.7f}}, kSmallest, kSmallest + kLastStep}};
    for (const auto& [gesture, lowerFinger, smallest, largest] : cases) {
        SCOPED_TRACE(gesture);
        Restart();
        Open(kCutSlot);
        const auto tie = Wear("spotty-bow-tie", {0, 2});
        const Vec2 centre = tie->Owner().Position2D(), upperFinger = centre + Vec2{0, 1};
        driver.Down(0, Pixels(upperFinger));
        driver.Down(1, Pixels(centre - Vec2{0, 1}));
        // The resting finger's place in the tie's own coordinates. If it stays the same through
        // turning, scaling and moving, the tie has not slid under that finger, even after the
        // scale has stopped at its limit.
        const auto contact = [&] {
            return Vec2{tie->Owner().InverseTransformPoint({upperFinger, tie->Owner().Position().z})};
        };
        const Vec2 before = contact();
        for (const Vec2 place : lowerFinger) driver.Move(1, Pixels(centre + place), 0.5);
        EXPECT_LT(Distance2D(contact(), before), 0.05f);
        EXPECT_THAT(tie->Owner().LocalScale().x, testing::AllOf(testing::Ge(smallest), testing::Le(largest)));
        driver.Up(1);
        driver.Up(0);
        Wait(0.5);
        EXPECT_TRUE(IsWorn("spotty-bow-tie"));
    }
}

TEST_F(AccessoryTest, OneTakenAtTheEdgeOfANarrowScreenStillFollowsASlowFinger) {
    // The size is set before the restart so that the scene is laid out for the narrow screen from
    // the beginning.
    driver.options.size = {600, 1300};
    Restart();
    Open(kDressSlot);
    const auto hat = FindObject("Hats")->GetComponentInChildren<BroochObject>();
    Drag({-7.1f, -2.8f}, kForehead, 2);
    EXPECT_LT(Distance2D(hat->Owner().Position2D(), kForehead), 1.2f);
}

TEST_F(AccessoryTest, ItGoesToThePhotoAndBackAndCanStillBeMoved) {
    Open(kCutSlot);
    const auto bow = Wear("hair-bow", kCrownOfHair);
    Play("tap PhotoCorner\nuntil scene Photo_Scene\nwait 2");
    EXPECT_TRUE(IsWorn("hair-bow"));
    Play("back\nuntil scene Game_Scene\nwait 2");
    // The reference from before the photo is used again here, so the same object has to survive
    // both scene changes.
    Drag(bow->Owner().Position2D(), kChest);
    Wait(1);
    EXPECT_LT(bow->Owner().Position().y, -4);
    EXPECT_TRUE(IsWorn("hair-bow"));
}

TEST_F(AccessoryTest, OneCancelledFingerOfTwoDropsItForGood) {
    Open(kCutSlot);
    const auto tie = Wear("spotty-bow-tie", {0, 2});
    driver.Down(0, Pixels({-1, 2}));
    driver.Down(1, Pixels({1, 2}));
    // Finger 0 is still down when the other is cancelled. Lifting it afterwards must not put the
    // tie back on.
    driver.Cancel(1);
    driver.Up(0);
    EXPECT_FALSE(IsWorn("spotty-bow-tie"));
    Wait(1.5);
    EXPECT_FALSE(tie);
}

TEST_F(AccessoryTest, TheNewestIsOnTopAndTheThirtyFirstPushesTheOldestOff) {
    Open(kCutSlot);
    const auto attach = [](std::string_view name) {
        const auto holder = Instantiate(LoadTemplate(Concat("Accessories/", name)), {kChest, 0}, kNoRotation);
        // Settles the brooch where it stands, with no finger involved, so many can be attached
        // quickly and in a known order.
        holder->GetComponentInChildren<BroochObject>()->DirectCalculation();
        return holder->GetComponentInChildren<BroochObject>();
    };
    const auto medal = attach("medal"), pearls = attach("pearls");
    for (int i = 0; i < 28; ++i) attach("star-sticker");
    // Medal, pearls and 28 stickers make thirty. Attaching the medal again renews its age instead
    // of adding a thirty-first, which leaves the pearls as the oldest.
    medal->DirectCalculation();
    EXPECT_EQ(medal->GetComponent<SpriteRenderer>()->sortingOrder, 429);
    EXPECT_TRUE(IsWorn("pearls"));

    const auto newest = attach("star-sticker");
    // The newest gets 429 just as the medal did, so the top order stays fixed and the older ones
    // must move down.
    EXPECT_EQ(newest->GetPriority(), 429);
    EXPECT_TRUE(IsWorn("star-sticker", 29));
    Wait(1.5);
    EXPECT_FALSE(pearls);
    EXPECT_TRUE(medal);
}

}  // namespace

}  // namespace ringlets
