#include "game/character/save/CharacterDataHandler.h"

#include "game/common/Constants.h"

namespace ringlets {

std::string DataFileName(std::string_view recordedName) {
    return ReplaceAll(recordedName, ".json", ".bytes");
}

void CharacterDataHandler::GenerateFilename(std::string_view uniqueName) {
    if (currentCharacter)
        currentCharacter->Filename = Concat(Constants::PATH_TO_USER_FILES, "/Pg__", uniqueName, ".json");
}

}  // namespace ringlets
