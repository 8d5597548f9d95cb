/*
 * Hands the localization manager, dictionary and string classes to the type registry that the
 * caller passes in, through a single Add call.
 */
#include "framework/localization/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "framework/localization/LocalizationManager.h"
#include "framework/localization/LocalizationsDictionary.h"
#include "framework/localization/LocalizedString.h"

namespace ringlets {

void RegisterLocalizationTypes(TypeRegistry& types) {
    types.Add<LocalizationManager, LocalizationsDictionary, LocalizedString>();
}

}  // namespace ringlets
