#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace ringlets {

class Words;

/// Lines of driver commands, which docs/driver.md lists.
class Script {
public:
    /// `file` names the script in errors, and `include` starts from its folder.
    explicit Script(std::string_view text, Path file = "script");
    /// "-" is standard input.
    static Script FromFile(const Path& file);

    /// The words after `options`, when that is the first command.
    std::vector<std::string> OwnOptions() const;
    /// Throws an `Error` that names the file and the line.
    void Play(Driver& driver, int includeDepth = 0) const;

private:
    /// The script that `include` or `repeat` names, with its arguments in place of $1, $2...
    Script TakeStep(Words& words) const;
    void Repeat(Words& words, Driver& driver, int includeDepth) const;

    std::vector<std::string> lines;
    Path file;
};

}  // namespace ringlets
