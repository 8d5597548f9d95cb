/*
 * Pins down when a character counts as matching its portrait and when it shows approval. The
 * fixture copies the current hair colour and moustache state into the model's targets, so a test
 * starts with those two satisfied and then spoils or supplies one condition at a time. Dresses and
 * accessories go on as real objects, while the tool tests question AreYouSatisfied directly with
 * chosen meshes hidden.
 */
#include "game/accessories/AttachableObject.h"
#include "game/character/CharacterFixture.h"
#include "game/hair/HairHead.h"
#include "game/hair/HairObject.h"

namespace ringlets {

namespace {

class VerdictTest : public CharacterFixture {
protected:
    /// Meets a character whose hair and moustache are as its portrait wants them.
    void MeetStyled(std::string_view templateName) {
        // Meet comes first, because the targets are read from the head of the character it brings
        // in.
        Meet(templateName);
        const auto head = FindComponent<HairHead>();
        character->model->targetHairColor = head->GetDominantColor();
        character->model->targetMustachePresence = head->IsThereAlmostOneMustache();
    }

    void PutOn(const std::string& accessory) {
        const auto item = Instantiate(LoadTemplate("Accessories/" + accessory), {0, 4, 0}, kNoRotation);
        // The new item gets a frame before DirectCalculation is called on it, and PutOn then waits
        // so that callers see the settled result.
        Step();
        item->GetComponentInChildren<AttachableObject>()->DirectCalculation();
        Wait(0.3);
    }
};

TEST_F(VerdictTest, APortraitNeedsTheDressTheColourTheMoustacheAndOneAccessory) {
    MeetStyled("PERSONAGGIO_CHIRURGO");
    PutOn("crown");
    Wear("ClownDress");
    EXPECT_FALSE(character->IsCorrect());
    PutOn("red-nose");
    EXPECT_TRUE(character->IsCorrect());
    // One fitting accessory is enough for IsCorrect, while AreAccessoriesCorrect asks for more and
    // stays false.
    EXPECT_FALSE(character->AreAccessoriesCorrect());

    // Flipping the flag spoils the moustache condition alone, and the second flip restores it
    // before the dress is tested.
    character->model->targetMustachePresence ^= true;
    EXPECT_FALSE(character->IsCorrect());
    character->model->targetMustachePresence ^= true;
    Wear("LionDress");
    EXPECT_FALSE(character->IsCorrect());
    Wear("ClownDress");
    character->model->targetHairColor = "another";
    EXPECT_FALSE(character->IsCorrect());
}

TEST_F(VerdictTest, TheStrongmanNeedsEitherHisMoustacheOrHisAccessory) {
    MeetStyled("PERSONAGGIO_TRAINER");
    Wear("StrongmanDress");
    EXPECT_TRUE(character->IsCorrect());
    character->model->targetMustachePresence ^= true;
    EXPECT_FALSE(character->IsCorrect());
    PutOn("medal");
    EXPECT_TRUE(character->IsCorrect());
}

TEST_F(VerdictTest, OnlyTheAccessoryThatMakesTheCountIsCheered) {
    Meet();
    character->model->targetAccessories = {{LoadTemplate("Accessories/gold-earring"), 2}};
    // With a target count of 2, the first earring leaves the count short, the second completes it
    // and the third goes beyond it, so only the second is cheered.
    for (const bool isCheered : {false, true, false}) {
        PutOn("gold-earring");
        EXPECT_EQ(Playing() == "CorrectAccessory", isCheered);
        Wait(4);
    }
}

TEST_F(VerdictTest, ToolsPleaseWhileTheyWorkTowardsThePortrait) {
    Meet();
    const auto head = FindComponent<HairHead>();
    const auto whisker = head->GetMustache().front()->LineRenderer();
    // With all strands hidden there is no moustache, and showing a single whisker is enough to
    // have one.
    for (const auto& strand : head->GetMustache()) strand->LineRenderer()->HideMesh();
    for (const bool has : {false, true}) {
        if (has) whisker->ShowMesh();
        for (const bool wants : {false, true}) {
            character->model->targetMustachePresence = wants;
            EXPECT_EQ(character->AreYouSatisfied(MoodTools::M_RAZOR, ""), has && !wants);
            EXPECT_EQ(character->AreYouSatisfied(MoodTools::M_GROWTH, ""), wants && !has);
        }
    }

    for (const auto& strand : head->GetHair()) strand->LineRenderer()->HideMesh();
    // With all hair hidden, growth pleases for targets 2 and 8 but not for 5, so the answer does
    // not simply rise or fall with the target.
    for (const auto& [target, likesGrowth] : {std::pair{2.0f, true}, {5.0f, false}, {8.0f, true}}) {
        character->model->targetHairLength = target;
        EXPECT_EQ(character->AreYouSatisfied(MoodTools::GROWTH, ""), likesGrowth) << target;
        EXPECT_FALSE(character->AreYouSatisfied(MoodTools::SCISSORS, ""));
    }
}

}  // namespace

}  // namespace ringlets
