#include "game/character/CharacterSwitcher.h"

#include "game/character/MoveConstraints.h"
#include "game/common/EventGame.h"

namespace ringlets {

namespace {

constexpr float kStartDelay = 1;  // seconds

}  // namespace

void CharacterSwitcher::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("CharactersPrefab", CharactersPrefab);
}

void CharacterSwitcher::OnCreate() {
    OrluxBehaviour::OnCreate();
    currentCharacter = Instantiate(CharactersPrefab.at(startingIndex));
}

void CharacterSwitcher::Switch() {
    if (const auto gaze = FindComponent<MoveConstraints>()) gaze->SetLock(true);
    // Put out of the way first, or the newcomer's parts would find the old character's by name.
    currentCharacter->SetActive(false);
    Destroy(currentCharacter);
    startingIndex = (startingIndex + 1) % CharactersPrefab.size();
    currentCharacter = Instantiate(CharactersPrefab[startingIndex]);
    After(kStartDelay, [this] { SendStartTest(); });
}

void CharacterSwitcher::SendStartTest() {
    Post(EventGame::evStart);
}

}  // namespace ringlets
