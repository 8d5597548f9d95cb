#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/character/RegisterTypes.h"
#include "game/common/EventGame.h"
#include "game/common/sound/ChangeMusic.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/RegisterTypes.h"

namespace ringlets {

void RegisterGameTypes(TypeRegistry& types) {
    Enumeration::AddCatalogue(EventGame::Catalogue());
    // One line a folder.
    types.Add<MainThemeHandler, ChangeMusic>();
    types.Add<SingleSoundHandler, ParamSoundHandler, StartStopSoundHandler, VoicePitch, SoundNameAssigner>();
    RegisterHairTypes(types);
    RegisterCharacterTypes(types);
}

}  // namespace ringlets
