/*
 * Plays the makeover tools with simulated touches and then reads the strands, the face sprites,
 * the sounds and the gate's state. The tests begin by opening a slot, which loads the scene and
 * stores the hair head that the strand helpers read, so those helpers have no use before it. World
 * points are turned into screen pixels for direct finger moves, while scripted text names objects
 * or gives fractions of the screen. Waits matter as much as touches, since tools, the deck and the
 * gate need time to settle, and some tests cut a wait short on purpose.
 */
#include <filesystem>
#include <set>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/storage/Serializer.h"
#include "game/character/CharacterModel.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/hair/HairGlitterEffect.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairHelpers.h"
#include "game/hair/HairObject.h"
#include "game/table/ScrollMenuComponent.h"
#include "game/tools/UserStateController.h"
#include "game/tools/color/ColorHandler.h"
#include "support/GameTest.h"

namespace ringlets {

namespace {

/// The shaping, colour, face and special tools in the real makeover, played with a finger.
class StylingToolsTest : public GameTest {
protected:
    // Values go straight to MoveToSlot, so their order must match the table's slots. Counting
    // starts at 1, which makes kSpecials 5.
    enum Slot { kCut = 1, kShape, kColour, kFace, kSpecials };

    // The preference and the character are set before the load, because the scene starts with
    // whatever is stored then. With the default argument the pair is "PERSONAGGIO_CHIRURGO" and
    // "PERSONAGGIO_CHIRURGO_base.json".
    void Open(Slot slot, const std::string& character = "PERSONAGGIO_CHIRURGO") {
        ThePreferences().SetInt("Tutorial", 1);
        CharacterDataHandler::Instance()->SetCharacterToLoad({character, character + "_base.json"});
        Load("Game_Scene");
        Wait(2);
        // Looked up again after the load, since the hat test restarts the game and opens a second
        // time, and a head kept from the earlier scene would be stale.
        head = FindComponent<HairHead>();
        SlideTo(slot);
    }

    // The wait lets the table finish moving, so that a following tap lands on a tool at rest.
    void SlideTo(Slot slot) {
        FindComponent<ScrollMenuComponent>()->MoveToSlot(slot);
        Wait(0.6);
    }

    static Vec2 Pixels(Vec2 point) { return Camera::Main()->WorldToScreenPoint({point, 0}); }
    // The height is in the card's own space, so the point stays on the card however it is turned
    // or scaled in the deck.
    static Vec2 OnCard(std::string_view card, float height) {
        return Pixels(FindObject(card)->TransformPoint({0, height, 0}));
    }
    static Color ColorOf(std::string_view object) {
        return FindObject(object)->GetComponent<SpriteRenderer>()->color;
    }
    static std::string GateState() { return FindComponent<UserStateController>()->CurrentState()->Name(); }

    /// A strand on top of the head.
    Ref<HairObject> TopStrand() const { return head->GetUpperHair()[19]; }
    // Holds a finger for one second, half a unit above the strand's origin. The strand is fetched
    // from the head at the time of the call, so its present position is used.
    void WorkOnTopStrand() { driver.Hold(Pixels(TopStrand()->Owner().Position2D() + Vec2{0, 0.5f}), 1); }
    bool Glitters() const { return TopStrand()->GetComponent<HairGlitterEffect>()->IsGlitter(); }

    Ref<HairHead> head;
};

TEST_F(StylingToolsTest, EachShapingToolChangesTheStrandUnderTheFingerInItsOwnWay) {
    Open(kShape);
    const auto strand = TopStrand();
    // This strand lies away from the finger and serves as the control: its curl must be the same
    // after the three tools have worked on the top one.
    const int curlBehindTheEar = head->GetLowerHair()[0]->GetCurlIndex();
    WorkOnTopStrand();
    // Nothing was tapped before this hold, so the result comes from the tool that the slot starts
    // with. Starting from the full curl also gives the smoothing tool below something to undo.
    EXPECT_EQ(strand->GetCurlIndex(), kMaxCurlIndex);
    Play("tap Shape/Smooth");
    WorkOnTopStrand();
    EXPECT_EQ(strand->GetCurlIndex(), 0);
    Play("tap Shape/Deformer");
    WorkOnTopStrand();
    EXPECT_FLOAT_EQ(strand->GetComponent<CustomLineRenderer>()->GetWavyFactor(), 8.4f);
    EXPECT_EQ(head->GetLowerHair()[0]->GetCurlIndex(), curlBehindTheEar);

    Play("tap Shape/Texture\nwait 1");
    // The plain texture comes last, so it has to replace the Rasta one. Put first, it could pass
    // on a strand that no tool had changed.
    for (const auto& [choice, texture] : {std::pair{"Treccia", Texture_Type::TRECCIA},
                                          {"Rasta", Texture_Type::RASTA},
                                          {"NormalHair", Texture_Type::NORMAL}}) {
        Play(Concat("tap ", choice));
        WorkOnTopStrand();
        EXPECT_EQ(strand->GetTextureType(), texture) << choice;
    }
}

TEST_F(StylingToolsTest, EveryColourThatAPortraitAsksForCanBePickedAndSprayed) {
    Open(kColour);
    Play("tap BrushSwitch");
    std::set<std::string> sprayed;
    for (const char* card : {"Red", "Orange", "Yellow", "Green", "Azure", "Blue", "Violet", "Pink", "Brown",
                             "Black", "White", "Rainbow"}) {
        // The first wait lets the deck unfold before the card is tapped, the second lets it clear
        // the view before the strokes begin.
        Play(Concat("tap Deck\nwait 0.6\ntap ", card, "Card\nwait 0.5"));
        // Four strokes from side to side, 1.5 units apart, cover enough of the head for the new
        // colour to outweigh the one left by the previous card.
        for (const float height : {4.0f, 5.5f, 7.0f, 8.5f})
            driver.Drag(Pixels({-7, height}), Pixels({7, height}), 0.7);
        // Compared with the handler's own code, because card names and codes differ: RedCard, for
        // one, gives "ROSSO".
        EXPECT_EQ(head->GetDominantColor(), FindComponent<ColorHandler>()->GetCurrentCode());
        sprayed.insert(head->GetDominantColor());
    }
    for (const char* role : {"Ballerina", "Bear", "Clown", "Contortionist", "FortuneTeller", "Illusionist",
                             "KnifeThrower", "Lion", "Llama", "Rabbit", "Strongman", "Tamer"}) {
        // The wanted colour is read from the character's asset, so a portrait that asks for a code
        // no card can spray fails here.
        EXPECT_THAT(sprayed, testing::Contains(
                                 LoadAsset<CharacterModel>(Concat("Characters/", role))->targetHairColor));
    }
}

TEST_F(StylingToolsTest, ACardGivesTheShadeUnderTheFingerAndALiftBesideTheCardsGivesNone) {
    Open(kColour);
    const auto colours = FindComponent<ColorHandler>();
    // The tap lands at the left edge, beside the cards. The deck must close all the same, and the
    // code below must still be the one from before.
    Play("tap Deck\nwait 0.6\ntap 0.03,0.5\nwait 0.5\nexpect no object Cards");
    EXPECT_EQ(colours->GetCurrentCode(), "SPECIAL_ARCOBALENO");

    Play("tap Deck\nwait 0.6");
    driver.Tap(OnCard("RedCard", -2));
    const Color top = colours->GetCurrentColor().Evaluate(0);
    Play("wait 0.5\ntap Deck\nwait 0.6");
    // The finger goes down on blue and lifts on red. Getting "ROSSO" shows that the card under the
    // lift decides, not the one under the press.
    driver.Drag(OnCard("BlueCard", 0), OnCard("RedCard", -2), 0.3);
    EXPECT_EQ(colours->GetCurrentCode(), "ROSSO");
    // Requires a clearly darker red at the start of the gradient: if the tap gave 0.9, this has to
    // be below 0.7.
    EXPECT_LT(colours->GetCurrentColor().Evaluate(0).r, top.r - 0.2f);
}

TEST_F(StylingToolsTest, TheLampReopensADeckThatIsStillFolding) {
    Open(kColour);
    // No wait stands between the red card and the lamp, so the lamp is tapped while the deck is
    // still closing. A second later the cards must still exist and accept another pick.
    Play("tap Deck\nwait 0.6\ntap RedCard\ntap Lamp\nwait 1\nexpect object Cards\ntap GreenCard");
    EXPECT_EQ(FindComponent<ColorHandler>()->GetCurrentCode(), "VERDE");
}

TEST_F(StylingToolsTest, MakeUpGoesOnInTheChosenColourAndTheSpongeTakesItOff) {
    Open(kFace);
    Play("tap FacePowder\nhold LeftCheek 0.5");
    EXPECT_GE(ColorOf("LeftCheek").a, 0.99f);
    // The other cheek was not touched, so powder there would mean that the tool paints more than
    // the part under the finger.
    EXPECT_EQ(ColorOf("RightCheek").a, 0);

    // The wait gives the lip colours time to come out. No colour is tapped before the first hold,
    // so it must use the red one.
    Play("tap LipStick\nwait 2\nhold Lips 0.3");
    // Both sides are turned into bytes, which hides float differences too small to show on the
    // screen.
    EXPECT_EQ(ColorOf("Lips").ToBytes(), ColorOf("RedLips").ToBytes());
    Play("tap BlueLips\nhold Lips 0.3");
    EXPECT_EQ(ColorOf("Lips").ToBytes(), ColorOf("BlueLips").ToBytes());

    Play("tap FaceCleaner\nhold LeftCheek 0.6\nhold Lips 0.6");
    // Accepts values below zero, since a fade that subtracts steps may end slightly past it.
    EXPECT_LE(ColorOf("LeftCheek").a, 0);
    EXPECT_LE(ColorOf("Lips").a, 0);
    EXPECT_FALSE(FindObject("BlueLips")->GetComponent<SpriteRenderer>()->Enabled());
}

TEST_F(StylingToolsTest, OnlyATapFiresTheCannonAndTheGateOpensAfterIt) {
    Open(kSpecials);
    // Moves 1.7 units straight up and must leave the fuse silent. The second drag moves 1.4 units
    // on both axes, about 1.98 in all, and is expected to fire, so length alone does not tell the
    // two apart.
    driver.Drag(Pixels({-5.4f, -8.5f}), Pixels({-5.4f, -6.8f}), 0.2);
    Play("wait 0.1\nexpect no sound tools/fuse-loop");
    driver.Drag(Pixels({-6, -8.5f}), Pixels({-4.6f, -7.1f}), 0.2);
    Wait(2);
    // Two seconds after the shot the dirt and the grey hair are already there while the gate is
    // still held. Three seconds later it must have been given back.
    EXPECT_EQ(GateState(), "Speciale");
    EXPECT_EQ(ColorOf("Dirt").a, 1);
    EXPECT_EQ(TopStrand()->GetComponent<CustomLineRenderer>()->GrayScaleValue(), 1);
    Wait(3);
    EXPECT_EQ(GateState(), "NoTouches");
}

TEST_F(StylingToolsTest, TheBoltSingesOnlyAtTheFaceAndSpringsBack) {
    Open(kSpecials);
    // Taken before the first drag, as the place to which the bolt has to return.
    const Vec2 rest = FindObject("Bolt")->Position2D();
    // Lets go low on the right, away from the face, as the control for the drag to the middle
    // below.
    Play("drag Bolt 0.9,0.3 0.3\nwait 2");
    EXPECT_EQ(ColorOf("Soot").a, 0);
    Play("drag Bolt 0.5,0.6 0.5\nwait 2");
    EXPECT_EQ(ColorOf("Soot").a, 1);
    EXPECT_EQ(head->GetDominantColor(), "NERO");
    EXPECT_LT(Distance2D(FindObject("Bolt")->Position2D(), rest), 0.1f);
}

TEST_F(StylingToolsTest, TheHatShowsSevenStylesInTurnOnPeopleAndAnimals) {
    for (const char* character : {"PERSONAGGIO_CHIRURGO", "PERSONAGGIO_LEONE"}) {
        // Gives the second character a fresh game, so no hat style carries over from the first.
        Restart();
        Open(kSpecials, character);
        std::vector<int> lengths;
        // Seven styles and eight taps: the last tap must bring back the first style, so lengths[7]
        // equals lengths[0] while the eight values hold seven different ones.
        for (int i = 0; i < 8; ++i) {
            Play("tap Specials/Hat\nwait 3.4");
            // Lengths are kept as whole hundredths, so that equal styles compare equal in the set
            // despite small float differences.
            lengths.push_back(ToInt(head->GetAverageHairLength() * 100));
        }
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_THAT((std::set<int>{lengths.begin(), lengths.end()}), testing::SizeIs(7)) << character;
        EXPECT_EQ(lengths.back(), lengths.front());
    }
}

TEST_F(StylingToolsTest, ASavedPresetGivesTheHeadItsHairBack) {
    Open(kSpecials);
    const float length = head->GetAverageHairLength();
    CreateObject("Saver")->AddComponent<HairStyleSaver>();
    Step();
    Post(EventGame::evSaveHairStyle);
    std::string preset;
    // The saver picks the rest of the file name, so the preset is found by its prefix. If several
    // match, the last one visited is used.
    for (const auto& file : std::filesystem::directory_iterator{Serializer::File().SaveFolder()}) {
        if (file.path().stem().string().starts_with("HairStyle_")) preset = file.path().stem();
    }

    Play("tap Specials/Hat\nwait 3.4");
    // The hat must change the length noticeably first, otherwise finding the old length again
    // would prove nothing.
    ASSERT_GT(std::abs(head->GetAverageHairLength() - length), 0.1f);
    // Sent with the head's object as target, so the preset is applied to this head. The extension
    // is added back because only the stem was kept.
    Post(EventBase::evDeserialize, preset + ".json", {}, head->Owner());
    EXPECT_NEAR(head->GetAverageHairLength(), length, 0.01f);
}

TEST_F(StylingToolsTest, TheGlitterSwitchFollowsWhatTheHatDoesToTheHair) {
    Open(kSpecials);
    Play("tap Glitter\nwait 5");
    EXPECT_TRUE(Glitters());
    // Taps the hat until a style takes the glitter away, at most seven times, which is one full
    // round of its styles.
    for (int tries = 0; tries < 7 && Glitters(); ++tries) Play("tap Specials/Hat\nwait 3.4");
    // One tap must bring the glitter back. A switch that still believed itself on would turn off
    // here instead.
    Play("tap Glitter\nwait 5");
    EXPECT_TRUE(Glitters());
    Play("tap Glitter\nwait 0.1");
    EXPECT_FALSE(Glitters());
    EXPECT_EQ(GateState(), "NoTouches");
}

TEST_F(StylingToolsTest, TheCannonAndTheGlitterSwitchDoTheirWorkWithoutAnAnimation) {
    Open(kSpecials);
    // Both tools lose their skeleton before they are touched, so the fuse, the glitter and the
    // return of the gate cannot depend on an animation playing to its end.
    for (const char* tool : {"Cannon", "Glitter"}) {
        Destroy(Ref<Component>{FindObject(tool)->GetComponent<SkeletonAnimation>()});
    }
    Step();
    Play("tap Cannon\nwait 0.1\nexpect sound tools/fuse-loop\nwait 5");
    EXPECT_EQ(GateState(), "NoTouches");
    Play("tap Glitter\nwait 5");
    EXPECT_TRUE(Glitters());
    Play("tap Glitter\nwait 0.1");
    EXPECT_FALSE(Glitters());
    EXPECT_EQ(GateState(), "NoTouches");
}

TEST_F(StylingToolsTest, TwoHastyFingersNeverLeaveTheGateStuck) {
    Open(kCut);
    for (const Slot slot : {kShape, kColour, kFace, kSpecials}) {
        SlideTo(slot);
        // Upright strokes, which do not slide the table, and clear of the corner buttons.
        const auto somewhere = [] { return Vec2{RandomRange(-7.0f, 7.0f), RandomRange(-9.0f, -2.0f)}; };
        // In a round a second finger joins with a chance of 0.4, the first one moves up to 11
        // units with 0.5, and its touch is cancelled rather than lifted with 0.2. The mix reaches
        // overlaps that a fixed script would miss.
        for (int round = 0; round < 80; ++round) {
            const Vec2 start = somewhere();
            const bool hasSecond = RandomValue() < 0.4f;
            driver.Down(0, Pixels(start));
            if (hasSecond) driver.Down(1, Pixels(somewhere()));
            if (RandomValue() < 0.5f) driver.Move(0, Pixels(start + Vec2{0, RandomRange(0.0f, 11.0f)}), 0.1);
            RandomValue() < 0.2f ? driver.Cancel(0) : driver.Up(0);
            // The second finger lifts after the first has ended, so a tool also sees its own
            // finger leave while another is still down.
            if (hasSecond) driver.Up(1);
            // The pause is often shorter than a tool's action, so the next touch can land in the
            // middle of it.
            Wait(RandomRange(0.0f, 0.4f));
        }
        // Long enough for whatever the last rounds started to finish before the gate is judged.
        Wait(9);
        EXPECT_EQ(GateState(), "NoTouches") << slot;
    }
    SlideTo(kCut);
    // Shows that touches still reach a tool after all those rounds, not just that the state has
    // the right name.
    Play("drag 0.3,0.65 0.7,0.65 0.5\nexpect sound tools/comb");
}

TEST_F(StylingToolsTest, TheHelpPortraitDropsAndRisesByTurnsAndRestsBetweenTaps) {
    Open(kCut);
    const auto frame = FindByPath("Portrait/Frame");
    EXPECT_TRUE(frame->FindChild("Picture")->GetComponent<SpriteRenderer>()->sprite);
    const float high = frame->Position().y;
    // The second tap comes 1.5 seconds after the first and must be ignored. If it counted, the
    // frame would be on its way up and not at least 3 units below its start.
    Play("tap Portrait/Frame\nwait 1.5\ntap Portrait/Frame\nwait 2");
    EXPECT_LT(frame->Position().y, high - 3);
    Play("tap Portrait/Frame\nwait 3");
    EXPECT_NEAR(frame->Position().y, high, 0.2f);
}

}  // namespace

}  // namespace ringlets
