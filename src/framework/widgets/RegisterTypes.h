/*
 * Declares the call that adds the widget types to a registry.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace ringlets
