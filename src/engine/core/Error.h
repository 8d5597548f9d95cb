#pragma once

#include <source_location>
#include <stdexcept>
#include <string>

namespace ringlets {

/// The exception of this code base. It remembers where it was thrown, for the log.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, std::source_location where = std::source_location::current())
        : std::runtime_error{message}, where{where} {}

    const std::source_location& Where() const { return where; }

private:
    std::source_location where;
};

}  // namespace ringlets
