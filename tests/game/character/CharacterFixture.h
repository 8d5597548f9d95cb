/*
 * Sets up one character outside the makeover for tests of its face and moods. Meet loads the
 * scene, creates the character, frees its constraints and posts the two start events, after which
 * tests steer it by events and read the result from Playing.
 */
#pragma once

#include "game/character/CharacterController.h"
#include "game/character/dress/ClothAssetBundle.h"
#include "game/common/EventGame.h"
#include "support/GameTest.h"

namespace ringlets {

/// A character alone with its mood machine, which has been started.
class CharacterFixture : public GameTest {
protected:
    void Meet(std::string_view templateName = "PERSONAGGIO_CHIRURGO") {
        Load("CharacterTest");
        character = Instantiate(LoadTemplate(templateName))->GetComponentInChildren<CharacterController>();
        skeleton = character->GetComponent<SkeletonAnimation>();
        Step(3);
        character->LockConstraints(false);
        Post(EventGame::evStart);
        Post(EventGame::evStartPostCheckTutorial);
    }

    static void Wear(const std::string& dress) {
        Post(EventGame::evChangeCloth,
             LoadTemplate("ClothAssetBundle/" + dress)->GetComponent<ClothAssetBundle>());
    }

    // Needs an animation on that track, because the current one is read without a check.
    std::string Playing(int track = 0) const { return skeleton->State().Current(track)->Name(); }

    Ref<CharacterController> character;
    Ref<SkeletonAnimation> skeleton;
};

}  // namespace ringlets
