/*
 * Holds the portrait targets of the cast against the game's own templates. One test gathers the
 * item names of the dispensers on the table and looks up each target dress and accessory among
 * them. The other brings each character in, restores its base look and puts on the right dress,
 * and the verdict must still be negative. Both walk Constants::kCast, so a new member is covered
 * as soon as it is listed there.
 */
#include <set>

#include "engine/render/Sprite.h"
#include "game/accessories/DraggableGenerator.h"
#include "game/character/CharacterFixture.h"
#include "game/character/Portraits.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

using TargetsTest = CharacterFixture;

TEST_F(TargetsTest, TheDispensersOfferAllThatThePortraitsShow) {
    const auto table = LoadTemplate("Table/Table");
    std::set<std::string> things;
    for (const auto& dispenser : table->GetComponentsInChildren<DraggableGenerator>(Search::All)) {
        for (const auto& item : dispenser->items) things.insert(item->Name());
    }

    for (const auto& member : Constants::kCast) {
        SCOPED_TRACE(member.prefab);
        const auto model =
            LoadTemplate(member.prefab)->GetComponentInChildren<CharacterController>(Search::All)->model;
        EXPECT_TRUE(things.contains(model->targetDressName));
        EXPECT_FALSE(model->targetAccessories.empty());
        for (const auto& target : model->targetAccessories) EXPECT_TRUE(things.contains(target.Ao->Name()));
        EXPECT_TRUE(EverydayPortrait(member.prefab) && CircusPortrait(member.prefab));
    }
}

TEST_F(TargetsTest, NoStartingLookPassesEvenInItsDress) {
    for (const auto& member : Constants::kCast) {
        Meet(member.prefab);
        Post(EventBase::evDeserialize, Concat(member.prefab, "_base.json"), nullptr, Param{});
        Wear(character->model->targetDressName);
        Step(2);
        EXPECT_TRUE(character->IsDressCorrect());
        // The dress already passes, so colour and moustache must not both pass, or the dress alone
        // could finish the portrait.
        EXPECT_FALSE(character->IsDominantColorCorrect() && character->AreMustacheCorrect()) << member.prefab;
        EXPECT_FALSE(character->IsCorrect()) << member.prefab;
        Destroy(character->Owner().Parent());
    }
}

}  // namespace

}  // namespace ringlets
