/*
 * Builds the two-part messages shown to a parent when an error ends the program. One function for
 * each usual cause fills in the news and the advice, and the thrower puts the result in a
 * CannotStart. When the error is caught, WordsForParents gets those words back, and Text joins
 * them with an empty line between.
 */
#include "app/CannotStart.h"

#include "engine/core/Strings.h"
#include "engine/platform/AppInfo.h"

namespace ringlets {

namespace {

std::string CouldNotStart(std::string_view because) {
    return Concat(AppInfo::kProductName, " could not start, because ", because);
}

}  // namespace

std::string CannotStart::Words::Text() const {
    return Concat(news, "\n\n", advice);
}

CannotStart::Words WordsForParents(const std::exception& error) {
    // The cast goes by the error's real type, so a derived AlreadyOpen caught as a plain
    // std::exception still brings its own words. Another type, such as std::bad_alloc, gives a
    // null pointer and so the general words.
    const auto* explained = dynamic_cast<const CannotStart*>(&error);
    return explained ? explained->ForParents() : CannotStart::Unexplained();
}

CannotStart::Words CannotStart::UnknownOption() {
    return {CouldNotStart("it was given an option that it does not know."),
            Concat("Start ", AppInfo::kProductName,
                   " from its icon. If that is how it was started, install it again.")};
}

CannotStart::Words CannotStart::DamagedSettings() {
    return {CouldNotStart("its settings file is missing or damaged."),
            Concat("Install ", AppInfo::kProductName,
                   " again. If you chose the settings file yourself, check it.")};
}

CannotStart::Words CannotStart::MissingContent() {
    return {CouldNotStart("some of its files are missing."),
            Concat("Install ", AppInfo::kProductName, " again.")};
}

CannotStart::Words CannotStart::UnusableFolder() {
    return {
        CouldNotStart("it cannot use the folder where it keeps the children's pictures."),
        Concat("Check that the disk is there and not full, then start ", AppInfo::kProductName, " again.")};
}

CannotStart::Words CannotStart::Unexplained() {
    return {Concat(AppInfo::kProductName, " had to stop."),
            Concat("Start it again. If this happens again, install ", AppInfo::kProductName, " again.")};
}

}  // namespace ringlets
