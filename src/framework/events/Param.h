#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/core/Strings.h"

namespace ringlets {

/// The parameter of a post: nothing, a value of any type, or a handle to an object or component.
/// Every kind of text becomes a `std::string`.
class Param {
public:
    Param() = default;
    Param(std::nullptr_t) {}

    template <class T>
    Param(const Ref<T>& target) : object{target.template As<Object>()} {}

    template <class T>
    Param(const T& given) {
        if constexpr (std::is_convertible_v<const T&, Object*>) {
            object = given;
        } else if constexpr (std::is_base_of_v<Object, T>) {
            object = const_cast<T*>(&given);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            value = std::string{std::string_view{given}};
        } else {
            value = given;
        }
    }

    bool IsEmpty() const { return !value.has_value() && !object; }

    /// The value, or null when it is not exactly a `T`.
    template <class T>
    const T* TryGet() const {
        return std::any_cast<T>(&value);
    }

    template <class T>
    bool Is() const {
        return TryGet<T>() != nullptr;
    }

    /// The value; throws when it is not a `T`.
    template <class T>
    const T& Get() const {
        if (const T* held = TryGet<T>()) return *held;
        throw Error{Concat("The event's parameter must be a ", ClassName(typeid(T)))};
    }

    /// The object or component as a `T`; empty when it is none.
    template <class T>
    Ref<T> As() const {
        return object.As<T>();
    }

private:
    std::any value;
    Ref<Object> object;
};

}  // namespace ringlets
