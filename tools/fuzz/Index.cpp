// The index of the gallery, read by the makeover, which then saves the current character into it.

#include "FuzzedGame.h"
#include "framework/storage/JSONSerializer.h"
#include "game/character/save/CharacterFileLoader.h"

using namespace ringlets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Driver& game = FuzzedGame("Game_Scene");
    const auto loader = FindComponent<CharacterFileLoader>();
    JSONSerializer::Instance().LoadJSON(Ref<SceneObject>{loader->Owner()}, {data, size}, false);
    loader->SaveBigFile();
    game.Step();
    return 0;
}
