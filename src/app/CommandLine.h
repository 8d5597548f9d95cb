#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ringlets {

/// The options that a program takes, and their help text.
class CommandLine {
public:
    using Apply = std::function<void(const std::string& value)>;

    void AddSwitch(std::string name, std::string help, bool& target);
    void AddOption(std::string name, std::string valueName, std::string help, Apply apply);

    /// Applies the options and answers the other words. Throws an `Error` of one line.
    std::vector<std::string> Parse(std::span<const std::string> words) const;
    std::string Help() const;

private:
    struct Option {
        std::string name;
        std::string valueName;  // empty for a switch
        std::string help;
        Apply apply;
    };

    std::vector<Option> options;
};

// Each throws an `Error` that quotes the text.
double ParseNumber(std::string_view text);
/// Reads "720x1280".
IVec2 ParseSize(std::string_view text);

}  // namespace ringlets
