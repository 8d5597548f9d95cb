#pragma once

#include <memory>

namespace ringlets {

namespace detail {

using StateReset = void (*)();
void RememberState(StateReset reset);
/// Destroys every `AppState`, the newest first.
void ResetAllStates();

template <class T>
inline T* stateInstance = nullptr;

}  // namespace detail

/// The application's one `T`, made on first use and destroyed with the application. All process-wide
/// state lives in these, so that a test can boot a fresh application.
template <class T>
T& AppState() {
    if (!detail::stateInstance<T>) [[unlikely]] {
        detail::stateInstance<T> = new T{};
        detail::RememberState([] {
            delete detail::stateInstance<T>;
            detail::stateInstance<T> = nullptr;
        });
    }
    return *detail::stateInstance<T>;
}

/// The application's `T` if it exists. For destructors, which must not make one.
template <class T>
T* ExistingAppState() {
    return detail::stateInstance<T>;
}

}  // namespace ringlets
