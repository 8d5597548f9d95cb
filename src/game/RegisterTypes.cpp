/*
 * Gathers the type registrations of the game layer behind one call. Sound and tutorial components
 * are added here directly, while the other areas receive the same registry through functions of
 * their own.
 */
#include "game/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/accessories/RegisterTypes.h"
#include "game/character/RegisterTypes.h"
#include "game/character/save/RegisterTypes.h"
#include "game/common/EventGame.h"
#include "game/common/layout/RegisterTypes.h"
#include "game/common/sound/ChangeMusic.h"
#include "game/common/sound/MainThemeHandler.h"
#include "game/common/sound/SoundHandlers.h"
#include "game/hair/RegisterTypes.h"
#include "game/help/RegisterTypes.h"
#include "game/scenes/RegisterTypes.h"
#include "game/table/RegisterTypes.h"
#include "game/tools/RegisterTypes.h"
#include "game/transitions/RegisterTypes.h"
#include "game/tutorial/TutorialHandler.h"
#include "game/tutorial/TutorialLocalizedTextHandler.h"

namespace ringlets {

void RegisterGameTypes(TypeRegistry& types) {
    // The catalogue goes to Enumeration itself and not to the registry that the caller passed in.
    Enumeration::AddCatalogue(EventGame::Catalogue());
    types.Add<MainThemeHandler, ChangeMusic>();
    // A new sound component has to be added to these lists by hand, as does a new tutorial
    // component further down, since neither area has a registration function called here.
    types.Add<SingleSoundHandler, ParamSoundHandler, StartStopSoundHandler, VoicePitch, SoundNameAssigner>();
    RegisterHairTypes(types);
    RegisterHelpTypes(types);
    RegisterAccessoryTypes(types);
    RegisterCharacterTypes(types);
    RegisterCharacterSaveTypes(types);
    RegisterDeviceLayoutTypes(types);
    RegisterTransitionTypes(types);
    RegisterGameSceneTypes(types);
    RegisterToolTypes(types);
    types.Add<TutorialHandler, TutorialLocalizedTextHandler>();
    RegisterTableTypes(types);
}

}  // namespace ringlets
