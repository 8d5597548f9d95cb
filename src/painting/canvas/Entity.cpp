/*
 * Collects an entity's components into a map keyed by their exact type, refusing duplicates.
 */
#include "painting/canvas/Entity.h"

namespace ringlets {

void Entity::GetComponents() {
    if (initialized) return;
    // Filled apart and moved in when complete, so a throw leaves the entity untouched and the next
    // call tries again.
    decltype(components) gathered;
    for (const auto& component : Owner().GetComponentsInChildren<EntityComponent>()) {
        // Through a reference, typeid gives the object's actual class instead of EntityComponent.
        const EntityComponent& found = *component;
        if (!gathered.emplace(typeid(found), component).second) {
            throw Error{Concat(Owner().Path(), " has more than one ", found.TypeName())};
        }
    }
    components = std::move(gathered);
    initialized = true;
}

}  // namespace ringlets
