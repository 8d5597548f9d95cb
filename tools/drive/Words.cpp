/*
 * Splits a line into words in the constructor and then hands them out from the front. A word that
 * has been taken is gone, so callers must ask in the order of the line. NextNumber and RestAsText
 * both begin with Next, and so throw its error when nothing is left.
 */
#include "drive/Words.h"

#include <algorithm>
#include <utility>

#include "app/CommandLine.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

Words::Words(std::string_view line) {
    for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
        const bool isQuoted = line.starts_with('"');
        if (isQuoted) line.remove_prefix(1);
        const std::size_t end = line.find_first_of(isQuoted ? "\"" : " \t");
        if (isQuoted && end == std::string_view::npos) throw Error{"a quotation mark is not closed"};
        words.emplace_back(line.substr(0, end));
        // Steps over the closing quotation mark or the blank as well: after "Big Ok" in quotes and
        // a 2, the word is Big Ok and the 2 remains.
        line.remove_prefix(end == std::string_view::npos ? line.size() : end + 1);
    }
}

bool Words::Take(std::string_view phrase) {
    const auto wanted = Split(phrase, ' ');
    const auto [missing, rest] = std::ranges::mismatch(wanted, words);
    // The phrase must be used up entirely: if the line holds only `allow`, then "allow error"
    // fails and takes nothing.
    if (missing != wanted.end()) return false;
    words.erase(words.begin(), rest);
    return true;
}

std::string Words::Next() {
    if (words.empty()) throw Error{"an argument is missing"};
    std::string word = std::move(words.front());
    words.erase(words.begin());
    return word;
}

double Words::NextNumber() {
    return ParseNumber(Next());
}

std::string Words::RestAsText() {
    std::string text = Next();
    for (const std::string& word : Rest()) text += " " + word;
    return text;
}

std::vector<std::string> Words::Rest() {
    return std::exchange(words, {});
}

}  // namespace ringlets
