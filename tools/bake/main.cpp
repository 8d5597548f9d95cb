/*
 * Checks the command line, lists the baking steps in the order they are asked for sources, and
 * hands both folders to Bake. The exit code is 2 for wrong usage, 1 for a failed build and 0 for
 * success.
 */
#include <cstdio>
#include <exception>

#include "Baker.h"
#include "CopyStep.h"
#include "HairStyleStep.h"
#include "LockStep.h"
#include "PictureStep.h"
#include "SoundStep.h"

using namespace ringlets::bake;

int main(int argumentCount, char** arguments) {
    if (argumentCount != 3) {
        std::fputs("usage: ringlets-bake SOURCE_DIR DATA_DIR\n", stderr);
        return 2;
    }
    Steps steps;
    steps.push_back(std::make_unique<PictureStep>());
    steps.push_back(std::make_unique<LockStep>());
    steps.push_back(std::make_unique<HairStyleStep>());
    steps.push_back(std::make_unique<SoundStep>());
    steps.push_back(std::make_unique<CopyStep>());
    try {
        return Bake(arguments[1], arguments[2], steps) ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "error: %s\n", error.what());
        return 1;
    }
}
