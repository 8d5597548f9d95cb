/*
 * Plays the makeover scene with fingers, taps and strokes and checks hair, tools, table and
 * camera. Tests that need the whole game call Open(), which also fills `table`; two others build a
 * small world from a template instead. Strokes are given in world units and turned into screen
 * positions by the main camera. An EventProbe is set up before the action and its Take() compared
 * afterwards, so that an event posted twice is noticed as well as one that is absent.
 */
#include "engine/animation/SkeletonAnimation.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/touch/InputManager.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/character/save/CharacterSerializer.h"
#include "game/common/Constants.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"
#include "game/table/ScrollMenuComponent.h"
#include "game/tools/UserStateController.h"
#include "game/tools/cut/Combs.h"
#include "game/tools/cut/Scissors.h"
#include "game/tools/special/MagicHat.h"
#include "game/tools/special/ToolCannon.h"
#include "support/EventProbe.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MakeoverTest : public GameTest {
protected:
    void Open() {
        ThePreferences().SetInt(Constants::TUTORIAL, 1);
        Load(Constants::GAME_SCENE_NAME);
        Wait(2);
        // Looked up once the scene has run for a while, so tests may use `table` only after
        // Open().
        table = FindComponent<ScrollMenuComponent>();
    }

    /// A point of the world, as the driver takes it.
    static std::string At(Vec2 point) {
        // The driver takes fractions of the screen, so the result depends on where the camera is
        // at the moment of the call.
        const Vec3 onScreen = Camera::Main()->WorldToViewportPoint({point, 0});
        return Concat(onScreen.x, ",", onScreen.y);
    }
    void Stroke(Vec2 from, Vec2 to, float seconds) {
        Play(Concat("drag ", At(from), " ", At(to), " ", seconds));
    }
    void PullTable(float by) {
        // The pull is centred on x = 0 and follows the table's height; -1.4 goes from 0.7 to -0.7,
        // that is to the left. The wait lets the table settle.
        Stroke({-by / 2, -12.5f}, {by / 2, -12.5f}, 0.2f);
        Wait(1.5);
    }

    static float Length(HairListType list) {
        float sum = 0;
        for (const auto& strand : FindComponent<HairHead>()->HairListSelector(list)) {
            // A hidden strand may keep its length, so it is left out of the sum.
            if (strand->IsHairVisible()) sum += strand->GetLength();
        }
        return sum;
    }
    static const std::string& Gate() { return FindComponent<UserStateController>()->CurrentState()->Name(); }

    Ref<ScrollMenuComponent> table;
};

TEST_F(MakeoverTest, EachCuttingToolChangesTheLengthOfItsOwnStrandsOnly) {
    struct Case {
        const char* button;
        bool isForMoustache;
        bool lengthens;
    };
    // The order matters: the growth tools stand between the cutting ones so that there is hair to
    // shorten again, and the cases share one head.
    const Case cases[] = {{"Scissors", false, false},     {"Razor", false, false},
                          {"Growth", false, true},        {"Blade", false, false},
                          {"Growth", false, true},        {"MustacheScissors", true, false},
                          {"MustacheRazor", true, false}, {"MustacheGrowth", true, true},
                          {"MustacheBlade", true, false}, {"MustacheGrowth", true, true}};
    Open();
    for (const auto& [button, isForMoustache, lengthens] : cases) {
        SCOPED_TRACE(button);
        const auto own = isForMoustache ? HairListType::MUSTACHE : HairListType::ALL_WITHOUT_MUSTACHE;
        const auto other = isForMoustache ? HairListType::ALL_WITHOUT_MUSTACHE : HairListType::MUSTACHE;
        // The tools for the moustache lie in slot 4 of the table and the others in slot 1, and a
        // button can be tapped only when its slot is in view.
        table->MoveToSlot(isForMoustache ? 4 : 1);
        Play(Concat("tap ", button, "\nwait 0.1"));

        const float before = Length(own), otherBefore = Length(other);
        const float y = isForMoustache ? -0.1f : 7;
        Stroke({-4, y}, {4, y}, 1.5f);
        Wait(0.5);
        // The sign turns shortening into a gain as well: a cut from 50 to 47 gives -3 * -1 = 3,
        // which is more than 1. A tool that works the wrong way gives a negative number and fails.
        EXPECT_GT((Length(own) - before) * (lengthens ? 1.0f : -1.0f), 1);
        EXPECT_NEAR(Length(other), otherBefore, 0.1f);
    }
}

TEST_F(MakeoverTest, NeitherBladeLeavesAStrandLockedAgainstTheNextCut) {
    Open();
    const auto head = FindComponent<HairHead>();
    for (const auto& [button, slot, strand] :
         {std::tuple{"Blade", 1, head->GetHair()[57]}, {"MustacheBlade", 4, head->GetMustache()[3]}}) {
        SCOPED_TRACE(button);
        table->MoveToSlot(slot);
        Play(Concat("tap ", button, "\nwait 0.1"));
        // Across the strand, two thirds of the way to its tip.
        const CustomLineRenderer& line = *strand->LineRenderer();
        const Vec2 along = line.GetSkeletonWorldPosition(23) - line.GetSkeletonWorldPosition(19);
        // Turning the direction of the strand by a right angle gives the shortest way across it.
        // With length 1 the stroke runs from one unit on this side to one unit on the other.
        const Vec2 across = Normalized(Vec2{-along.y, along.x});
        const Vec2 at = line.GetSkeletonWorldPosition(21);
        const float length = strand->GetLength();
        Stroke(at - across, at + across, 0.5f);
        Wait(0.5);
        // The blade must have cut before the next line means anything, so the test stops here if
        // it did not.
        ASSERT_LT(strand->GetLength(), length - 0.1f);
        // The cut is made directly on the strand, without a tool, and its result tells whether the
        // strand still accepts one.
        EXPECT_TRUE(strand->CutHair(line.GetSkeletonWorldPosition(29), 1.45f, nullptr));
    }
}

TEST_F(MakeoverTest, OnAnAnimalTheMoustacheToolsWorkOnTheFur) {
    // Chosen before the scene loads, since that is when the character is created.
    CharacterDataHandler::Instance()->SetCharacterToLoad(
        {Constants::PREFAB_LEONE, "PERSONAGGIO_LEONE_base.json"});
    Open();
    table->MoveToSlot(4);
    const float before = Length(HairListType::ALL);
    Play("expect object FurMannequin\ntap MustacheScissors\nwait 0.1");
    Stroke({-7, 7}, {7, 7}, 1);
    EXPECT_LT(Length(HairListType::ALL), before - 1);
}

TEST_F(MakeoverTest, ASecondFingerNeitherCombsNorPicksATool) {
    Open();
    EventProbe strokes{EventGame::evToolStart};
    // The first finger stays down and keeps its stroke while the second comes and goes, so exactly
    // one start is expected.
    Play("down 0 0.5,0.7\ndown 1 0.3,0.7\nup 1");
    EXPECT_THAT(strokes.Take(), ElementsAre("evToolStart"));
    EXPECT_EQ(Gate(), "StrumentoAttuale");

    // The second finger taps a tool while the first still holds the stroke. The tool must not be
    // picked, neither then nor after both are lifted.
    Play("down 1 Scissors\nup 1\nup 0\nwait 0.1");
    EXPECT_FALSE(FindComponent<HairToolScissors>());
    EXPECT_EQ(Gate(), "NoTouches");
}

TEST_F(MakeoverTest, AToolThatIsTakenAwayInMidStrokeEndsIt) {
    Open();
    EventProbe ends{EventGame::evDisableHairUpdate};
    // One finger combs while the other pulls the table along, which takes the comb away. The first
    // finger is never lifted, so the end of the stroke has to come from the loss of the tool.
    Play("down 0 0.5,0.7\ndown 1 0.3,0.03\nmove 1 0.7,0.03 0.2\nup 1\nwait 0.1");
    EXPECT_FALSE(FindComponent<HairToolComb>());
    EXPECT_THAT(ends.Take(), ElementsAre("evDisableHairUpdate"));
}

TEST_F(MakeoverTest, TheTableSnapsBackFromANudgeAndOnFromAPull) {
    Open();
    EventProbe changes{EventGame::evChangeSlot};
    // Each pull starts where the last one left the table. A nudge of 0.8 falls back to slot 1, 1.4
    // is enough for slot 2, a long pull of 14 still moves by one slot, and at slot 0 there is
    // nowhere further to go.
    for (const auto& [pull, slot] : {std::pair{-0.8f, 1}, {-1.4f, 2}, {14, 1}, {3, 0}, {9, 0}}) {
        const int before = table->GetCurrentSlot();
        PullTable(pull);
        // Slots are 26 units apart with slot 1 in the middle: slot 0 rests at 26, slot 2 at -26.
        EXPECT_NEAR(table->GetPosition().x, 26.0f * static_cast<float>(1 - slot), 0.1f) << pull;
        // Falling back to the same slot must not be announced as a change.
        EXPECT_EQ(changes.Take().size(), slot == before ? 0u : 1u);
    }
    // From here on a special is running, and even a pull of 9 must leave the table alone.
    Post(EventGame::evStartSpecial);
    PullTable(-9);
    EXPECT_EQ(table->GetCurrentSlot(), 0);
}

TEST_F(MakeoverTest, TheFirstSlotChangePutsOutTheFirstLight) {
    Load("Empty_World");
    Instantiate(LoadTemplate("test/SlotLights"));
    Step();
    // Posted without any earlier change, so the first light has to go out although no slot change
    // has lit it.
    Post(ScrollMenuComponent::evMovementScroll, 1);
    const auto lightOf = [](std::string_view slot) {
        return FindObject(slot)->GetComponent<SpriteRenderer>()->sprite->name;
    };
    EXPECT_EQ(lightOf("First light"), "light-off");
    EXPECT_EQ(lightOf("Second light"), "light-on");
}

TEST_F(MakeoverTest, ATableWithoutLightsStillChangesSlots) {
    Load("Empty_World");
    Instantiate(LoadTemplate("test/SlotsWithoutLights"));
    Step();
    EventProbe changes{EventGame::evChangeSlot};
    // Goes there and back, so both directions have to work with no lights to switch.
    Post(ScrollMenuComponent::evMovementScroll, 1);
    Post(ScrollMenuComponent::evMovementScroll, 0);
    EXPECT_THAT(changes.Take(), testing::SizeIs(2));
}

TEST_F(MakeoverTest, ASpecialToolThatIsSwitchedOffNoLongerHearsItsAnimation) {
    Open();
    const auto cannon = FindComponent<ToolCannon>();
    const auto hat = FindComponent<ToolMagicHat>();
    const auto puff = FindObject("Puff")->GetComponent<SkeletonAnimation>();
    EventProbe blows{EventGame::evForcePhon};
    // Plays both animations to their end. It runs once with the tools off and once with them on,
    // and the second run shows that the silence of the first was not due to the animations.
    const auto animate = [&] {
        cannon->GetComponent<SkeletonAnimation>()->Play("StartCannon");
        puff->Play("Sbuffo");
        Wait(4);
    };

    cannon->SetEnabled(false);
    hat->SetEnabled(false);
    animate();
    EXPECT_THAT(blows.Take(), IsEmpty());
    Play("expect no sound tools/cannon\nexpect no sound tools/glitter");

    cannon->SetEnabled(true);
    hat->SetEnabled(true);
    animate();
    EXPECT_THAT(blows.Take(), ElementsAre("evForcePhon"));
    Play("expect sound tools/cannon\nexpect sound tools/glitter");
}

TEST_F(MakeoverTest, TheArrowLightsTheWayAndStartsThePhotoOnce) {
    Open();
    EventProbe photos{EventGame::evActivePhotoCam};
    table->MoveToSlot(7);
    // Letting go after 0.6 seconds puts out the lights again and starts nothing.
    Play("hold ArrowToPhoto 0.6\nexpect sound ui/light-1\nwait 1.5\nexpect no object Lit");
    EXPECT_THAT(photos.Take(), IsEmpty());
    // A hold of 2 seconds reaches the ninth light. The single event shows that holding on beyond
    // it does not start a second photo.
    Play("hold ArrowToPhoto 2\nexpect sound ui/light-9");
    EXPECT_THAT(photos.Take(), ElementsAre("evActivePhotoCam"));
}

TEST_F(MakeoverTest, BackFromThePhotoTheSameCharacterCanBeTouchedAgain) {
    Open();
    const auto character = FindComponent<CharacterSerializer>();
    const auto loader = FindComponent<CharacterFileLoader>();
    EventProbe calmed{EventGame::evResetToIdle};
    Play("tap PhotoCorner\nuntil scene Photo_Scene\nback\nuntil scene Game_Scene\nwait 0.1");

    EXPECT_THAT(calmed.Take(), testing::Not(IsEmpty()));
    // Matches exactly one object, and the same one as before, so neither a copy nor a replacement
    // passes.
    EXPECT_THAT(FindComponents<CharacterSerializer>(), ElementsAre(character));
    EXPECT_THAT(FindComponents<CharacterFileLoader>(), ElementsAre(loader));
    EXPECT_EQ(FindComponent<ScrollMenuComponent>()->GetCurrentSlot(), 7);

    const auto gaze = character->Owner().GetComponentInChildren<TouchObject2D>();
    EXPECT_TRUE(InputManager::Instance()->Holds(gaze));
    // Switching it off takes away one registration. If coming back had added a second, the manager
    // would still hold it after the step.
    gaze->SetEnabled(false);
    Step();
    EXPECT_FALSE(InputManager::Instance()->Holds(gaze)) << "it was registered twice";
}

TEST_F(MakeoverTest, EveryScreenShowsTheWholeTable) {
    // The narrowest screen is the tightest: taking the size as half the height of the view, 16.6 *
    // 591 / 1280 is about 7.66, just above the 7.5 that the table needs.
    for (const auto& [screen, size] :
         {std::pair{IVec2{768, 1024}, 16.6f}, {{640, 960}, 13}, {{720, 1280}, 15}, {{591, 1280}, 16.6f}}) {
        // The size is set after the restart and before the scene loads, so the camera meets it
        // when it is set up.
        Restart();
        TheScreen().SetSize(screen);
        Open();
        const Camera& camera = *Camera::Main();
        EXPECT_EQ(camera.orthographicSize, size);
        EXPECT_GT(camera.HalfSize().x, 7.5f);
        // The lower edge stays at the same height on all four screens, so the table at the bottom
        // is not cut off.
        EXPECT_NEAR(camera.ViewportToWorldPoint(Vec3{0}).y, -13.6f, 0.01f);
    }
}

}  // namespace

}  // namespace ringlets
