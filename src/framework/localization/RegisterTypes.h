/*
 * Declares the localization registration function; its reference parameter needs only a forward
 * declaration of TypeRegistry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterLocalizationTypes(TypeRegistry& types);

}  // namespace ringlets
