#include "game/character/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/character/CharacterAudio.h"
#include "game/character/CharacterModel.h"
#include "game/character/SkeletonMaterialSwitcher.h"
#include "game/character/dress/ClothMixMatch.h"
#include "game/character/dress/DressCollector.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/character/mood/TimingController.h"

namespace ringlets {

void RegisterCharacterTypes(TypeRegistry& types) {
    types.Add<CharacterModel, CharacterAudio, SkeletonMaterialSwitcher>();
    types.Add<FaceBehaviour, CheekElement, LipElement, DirtyFaceElement>();
    types.Add<ClothAsset, ClothAssetBundle, ClothMixMatch, ChangeVisualCloth, DressCollector>();
    types.Add<TimingController>();
}

}  // namespace ringlets
