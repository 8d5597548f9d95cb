/*
 * Matches a command line against options that the caller has registered beforehand. Parse finds
 * each option by its exact name and calls its function, which hands the value on, and it returns
 * the words that are not options. Help lists the same options in the order of their registration.
 * ParseNumber and ParseSize check the text of a value and throw an Error when it does not fit.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/ParseNumber.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

constexpr std::size_t kHelpColumn = 24;
constexpr int kShortestSide = 64;  // pixels
constexpr int kLongestSide = 4096;

bool ReadsAsSide(std::string_view text, int& side) {
    // Text that does not parse becomes 0, which lies below the shortest side, so the one range
    // test refuses it too.
    side = TryParseNumber<int>(text).value_or(0);
    return side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

void CommandLine::AddSwitch(std::string name, std::string help, bool& target) {
    // The function keeps a reference, so the target must still exist when Parse runs.
    AddOption(std::move(name), "", std::move(help), [&target](const std::string&) { target = true; });
}

void CommandLine::AddOption(std::string name, std::string valueName, std::string help, Apply apply) {
    options.push_back({std::move(name), std::move(valueName), std::move(help), std::move(apply)});
}

std::vector<std::string> CommandLine::Parse(std::span<const std::string> words) const {
    std::vector<std::string> others;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const auto option = std::ranges::find(options, *word, &Option::name);
        if (option == options.end()) {
            // A lone "-" counts as an ordinary word.
            if (word->starts_with('-') && *word != "-")
                throw Error{Concat("unknown option ", *word, " (try --help)")};
            others.push_back(*word);
        } else if (option->valueName.empty()) {
            option->apply("");
        } else {
            // The next word is the value whatever it looks like: "--size --help" passes "--help"
            // to the size option.
            if (++word == words.end()) throw Error{Concat(option->name, " needs ", option->valueName)};
            option->apply(*word);
        }
    }
    return others;
}

std::string CommandLine::Help() const {
    std::string text;
    for (const Option& option : options) {
        std::string usage = Concat("  ", option.name, " ", option.valueName);
        // "  --size WxH" has 12 characters and is padded to 24. A usage of 24 or more gets one
        // space, so it never touches its help.
        usage.resize(std::max(kHelpColumn, usage.size() + 1), ' ');
        text += Concat(usage, option.help, "\n");
    }
    return text;
}

double ParseNumber(std::string_view text) {
    const auto number = TryParseNumber<double>(text);
    if (!number || !std::isfinite(*number)) throw Error{Concat("\"", text, "\" is not a number")};
    return *number;
}

IVec2 ParseSize(std::string_view text) {
    const auto sides = Split(text, 'x');
    IVec2 size{0};
    // The count is tested first, so "720" fails before a second side is read.
    if (sides.size() != 2 || !ReadsAsSide(sides[0], size.x) || !ReadsAsSide(sides[1], size.y)) {
        throw Error{Concat("\"", text, "\" is not a size such as 720x1280, with sides from ", kShortestSide,
                           " to ", kLongestSide)};
    }
    return size;
}

}  // namespace ringlets
