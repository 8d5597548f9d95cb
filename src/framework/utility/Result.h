#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace ringlets {

namespace detail {

/// Nearly everything converts to a truth value, so only a real one counts as such.
template <class From, class To>
concept StandsFor = std::convertible_to<From, To> && (std::same_as<From, bool> == std::same_as<To, bool>);

/// False for an empty pointer or handle, true for all else.
template <class T>
bool IsPresent(const T& value) {
    if constexpr (std::convertible_to<std::nullptr_t, T> && std::constructible_from<bool, T>) {
        return static_cast<bool>(value);
    } else {
        return true;
    }
}

}  // namespace detail

/// What an operation produced, or why it failed. Either converts to it; the other stays empty.
template <class TValue, class TError>
class Result {
public:
    Result(detail::StandsFor<TValue> auto value)
        : Value(std::move(value)), isSuccess{detail::IsPresent(Value)} {}
    Result(detail::StandsFor<TError> auto error)
        : Error(std::move(error)), isFailure{detail::IsPresent(Error)} {}

    // A result made of an empty handle is neither.
    bool IsSuccess() const { return isSuccess; }
    bool IsFailure() const { return isFailure; }

    Result Match(std::invocable<const TValue&> auto success,
                 std::invocable<const TError&> auto failure) const {
        if (isSuccess) return success(Value);
        return failure(Error);
    }

    TValue Value{};
    TError Error{};

private:
    bool isSuccess = false;
    bool isFailure = false;
};

}  // namespace ringlets
