/*
 * Adds the character's behaviours and assets to the registry that the caller passes in, grouped by
 * figure, face, dress and mood. A new type needs its place in a list here, and its header included
 * above.
 */
#include "game/character/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "game/character/CharacterAudio.h"
#include "game/character/CharacterController.h"
#include "game/character/CharacterSwitcher.h"
#include "game/character/MoveConstraints.h"
#include "game/character/SkeletonMaterialSwitcher.h"
#include "game/character/dress/ClothMixMatch.h"
#include "game/character/dress/ClothObject.h"
#include "game/character/dress/DressCollector.h"
#include "game/character/face/FaceBehaviour.h"
#include "game/character/mood/CharacterActions.h"
#include "game/character/mood/TimingController.h"

namespace ringlets {

void RegisterCharacterTypes(TypeRegistry& types) {
    // `CharacterModel` is an asset and not a behaviour, but goes into the same registry. Its
    // header arrives through `CharacterController.h`.
    types.Add<CharacterController, CharacterModel, CharacterAudio, MoveConstraints>();
    types.Add<SkeletonMaterialSwitcher, CharacterSwitcher>();
    types.Add<FaceBehaviour, CheekElement, LipElement, DirtyFaceElement>();
    // `ClothMixMatch.h` brings in the two cloth assets' header and that of `ChangeVisualCloth`.
    types.Add<ClothAsset, ClothAssetBundle, ClothObject, ClothMixMatch, ChangeVisualCloth, DressCollector>();
    types.Add<CharacterStateController, TimingController>();
    types.Add<ActionAfterBolt, ActionBolt, ActionCannon, ActionDisappointed, ActionGlitter, ActionIdle,
              ActionJump, ActionLockConstraints, ActionOccasional, ActionSatisfied, ActionSleep,
              ActionSpecific, ActionStopBoltSound, ActionWakeup>();
}

}  // namespace ringlets
