// A saved character, as its uncompressed text, loaded into the makeover's character, which then lives
// for a few frames.

#include "FuzzedGame.h"
#include "framework/storage/JSONSerializer.h"
#include "game/character/save/CharacterSerializer.h"

using namespace ringlets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& game = FuzzedGame("Game_Scene");
    const auto character = FindComponent<CharacterSerializer>();
    JSONSerializer::Instance().LoadJSON(Ref<SceneObject>{character->Owner()}, {data, size}, false);
    game.Step(3);
    return 0;
}
