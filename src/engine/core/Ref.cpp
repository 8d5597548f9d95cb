/*
 * Handles the end of an object's life: its handles go dead first, then it gives up its share of
 * the anchor.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"

namespace ringlets {

void detail::ThrowDeadRef(bool wasSet) {
    throw Error{wasSet ? "A Ref was used after its target was destroyed: test it first."
                       : "An empty Ref was used: set it, or test it first."};
}

Object::~Object() {
    Expire();
    detail::Release(anchor);
}

}  // namespace ringlets
