#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace ringlets {

class Object;

namespace detail {

/// What an object and the handles to it share. It outlives the object while handles remain.
struct Anchor {
    Object* target;
    int users;
};

inline void Release(Anchor* anchor) {
    if (anchor && --anchor->users == 0) delete anchor;
}

[[noreturn]] void ThrowDeadRef(bool wasSet);

}  // namespace detail

/// Anything that a `Ref` can point to, and that can own a signal connection or a task.
class Object {
public:
    Object() : anchor{new detail::Anchor{this, 1}} {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

protected:
    /// Makes every handle to this object test false from now on.
    void Expire() { anchor->target = nullptr; }

private:
    template <class>
    friend class Ref;

    detail::Anchor* anchor;
};

/// A weak handle: it tests false once its target is destroyed, and using it then throws. `T` is an
/// `Object`, or an interface that the target implements. A dead handle equals an empty one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : Ref{target, target ? AsObject(*target).anchor : nullptr} {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref{&target} {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref{other.Get(), other.anchor} {}

    Ref(const Ref& other) : Ref{other.pointer, other.anchor} {}
    Ref(Ref&& other) noexcept : pointer{other.pointer}, anchor{std::exchange(other.anchor, nullptr)} {}
    Ref& operator=(Ref other) noexcept {
        pointer = other.pointer;
        std::swap(anchor, other.anchor);
        return *this;
    }
    ~Ref() { detail::Release(anchor); }

    explicit operator bool() const { return anchor && anchor->target; }
    /// The target, or null. Do not keep the pointer beyond the frame.
    T* Get() const { return *this ? pointer : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) [[unlikely]]
            detail::ThrowDeadRef(anchor != nullptr);
        return pointer;
    }

    /// The target as a `U`; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return {dynamic_cast<U*>(Target()), anchor};
    }

    /// Whether the target's class is `U` itself and not one derived from it.
    template <class U>
    bool IsExactly() const {
        const Object* target = Target();
        return target && typeid(*target) == typeid(U);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    template <class U>
    bool operator==(const U* other) const {
        return Target() == dynamic_cast<const Object*>(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    Ref(T* pointer, detail::Anchor* anchor) : pointer{pointer}, anchor{pointer ? anchor : nullptr} {
        if (this->anchor) ++this->anchor->users;
    }

    template <class U>
    static const Object& AsObject(const U& target) {
        return dynamic_cast<const Object&>(target);
    }

    Object* Target() const { return anchor ? anchor->target : nullptr; }

    T* pointer = nullptr;
    detail::Anchor* anchor = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace ringlets
