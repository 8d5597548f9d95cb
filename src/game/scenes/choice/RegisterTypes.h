/*
 * Declares the function that registers the components of the character choice.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterChoiceTypes(TypeRegistry& types);

}  // namespace ringlets
