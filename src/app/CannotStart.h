#pragma once

#include <string>
#include <utility>

#include "engine/core/Error.h"

namespace ringlets {

/// An error that ends the start of a program. `what()` is the detail, for the terminal; `ForParents()`
/// is what a parent is told in a window, since a game started from the desktop has no terminal.
class CannotStart : public Error {
public:
    /// What went wrong, in a player's words, and what to do about it.
    struct Words {
        std::string news;
        std::string advice;

        /// The news and the advice, a paragraph each.
        std::string Text() const;
    };

    CannotStart(Words words, const std::string& detail,
                std::source_location where = std::source_location::current())
        : Error{detail, where}, words{std::move(words)} {}

    const Words& ForParents() const { return words; }

    // The usual reasons; each names the product.
    static Words UnknownOption();
    static Words DamagedSettings();
    static Words MissingContent();
    static Words UnusableFolder();
    /// For any other error that ends a program, at its start or later.
    static Words Unexplained();

private:
    Words words;
};

/// What to tell a parent of an error that ended a program.
CannotStart::Words WordsForParents(const std::exception& error);

/// Answers `step()`, and turns an `Error` from it into a `CannotStart` with the words, keeping its detail.
template <class Step>
decltype(auto) Explained(CannotStart::Words words, Step&& step) {
    try {
        return std::forward<Step>(step)();
    } catch (const CannotStart&) {
        throw;
    } catch (const Error& error) {
        throw CannotStart{std::move(words), error.what(), error.Where()};
    }
}

}  // namespace ringlets
