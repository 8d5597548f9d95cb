#pragma once

#include <exception>
#include <string_view>
#include <typeinfo>

namespace ringlets {

/// Logs an exception that escaped from `activity` of an object of class `culprit`.
void LogException(const std::exception_ptr& exception, const std::type_info& culprit,
                  std::string_view activity);

/// Runs `work`; what it throws is logged and the frame goes on. Answers whether it ran to its end.
template <class Work>
bool Guarded(const std::type_info& culprit, std::string_view activity, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        LogException(std::current_exception(), culprit, activity);
        return false;
    }
}

}  // namespace ringlets
