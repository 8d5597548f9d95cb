/*
 * Adds the settings asset and the concrete body, joint and collider components to the type
 * registry; the abstract bases are left out.
 */
#include "engine/physics/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace ringlets {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, Rigidbody2D, DistanceJoint2D, SpringJoint2D>();
    types.Add<BoxCollider2D, CircleCollider2D, CapsuleCollider2D, PolygonCollider2D, Collider3D>();
}

}  // namespace ringlets
