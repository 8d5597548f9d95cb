/*
 * Reads a target, method and argument from content and passes the call to the target object, which
 * tries it on its components.
 */
#include "engine/scene/MethodCall.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

void MethodCall::Describe(Fields& fields) {
    fields("target", target);
    fields("method", method);
    fields("number", argument.number);
    fields("text", argument.text);
    fields("object", argument.object);
}

void MethodCall::Invoke(const MethodArgument& supplied) const {
    // An empty target makes the call do nothing.
    if (target && !target->Invoke(method, supplied)) {
        throw Error{Concat(target->Path(), " has no method \"", method, "\": name it in Describe")};
    }
}

}  // namespace ringlets
