// The preferences file, read and written again.

#include "engine/platform/Preferences.h"
#include "FuzzedGame.h"
#include "engine/platform/Files.h"

using namespace ringlets;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Called for the running game's data folder, into which the input is written next.
    FuzzedGame("");
    TheFiles().WriteText(Path{TheFiles().DataFolder()} / "preferences.json", AsText({data, size}));
    // A separate object, made after the write, so that it can meet the input and not the
    // preferences that the game already holds.
    Preferences preferences;
    preferences.GetInt("Tutorial");
    preferences.GetFloat("MusicVolume");
    preferences.GetString("Language");
    preferences.SetInt("Tutorial", 1);
    preferences.Save();
    return 0;
}
