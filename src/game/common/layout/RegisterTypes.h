/*
 * Declares the one call that registers the device layout's types.
 */
#pragma once

namespace ringlets {

class TypeRegistry;

void RegisterDeviceLayoutTypes(TypeRegistry& types);

}  // namespace ringlets
