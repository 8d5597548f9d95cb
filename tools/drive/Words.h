#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ringlets {

/// The words of one line of a script, taken from the left. Each call throws when the line does not fit.
class Words {
public:
    /// Double quotes join words, and a word that starts with # begins a comment.
    explicit Words(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    /// Takes the words of `phrase` if the line goes on with them.
    bool Take(std::string_view phrase);
    std::string Next();
    double NextNumber();
    /// All that is left, which must be something, joined with spaces.
    std::string RestAsText();
    std::vector<std::string> Rest();

private:
    std::vector<std::string> words;
};

}  // namespace ringlets
