/*
 * Plays one script from the command line and turns the outcome into an exit code: 0 when it ends
 * well, 1 with a message on stderr when an exception arrives. Run settles the options before it
 * builds the driver, which takes them at its construction.
 */
#include <cstdio>

#include "drive/Script.h"

namespace ringlets {
namespace {

void Print(const std::string& line) {
    std::puts(line.c_str());
    // Each line is pushed out at once, so it is not lost in the buffer if the game crashes later.
    std::fflush(stdout);
}

void Run(const std::vector<std::string>& words) {
    DriverOptions options;
    bool wantsHelp = false;
    CommandLine commandLine;
    options.AddTo(commandLine);
    commandLine.AddSwitch("--help", "print this text", wantsHelp);

    const auto files = commandLine.Parse(words);
    if (wantsHelp) {
        return Print(
            "Usage: ringlets-drive [OPTION]... SCRIPT\nPlays the game off screen from a script (\"-\" is "
            "standard "
            "input); see docs/driver.md.\n\n" +
            commandLine.Help());
    }
    if (files.size() != 1) throw Error{"one script is needed (try --help)"};
    const Script script = Script::FromFile(files.front());
    commandLine.Parse(script.OwnOptions());
    // The first parse was needed to find the script, whose own options may since have overwritten
    // some values; this one puts the command line's back.
    commandLine.Parse(words);  // the command line has the last word

    Driver driver{options};
    driver.report = Print;
    script.Play(driver);
    driver.Quit();
}

}  // namespace
}  // namespace ringlets

int main(int count, char** arguments) {
    try {
        ringlets::Run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ringlets-drive: %s\n", error.what());
        return 1;
    }
}
