#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/lifecycle/Singleton.h"

namespace ringlets {

/// Which character is played, and its file.
struct CharacterData {
    void Describe(Fields& fields) {
        fields("PrefabName", PrefabName);
        fields("Filename", Filename);
    }

    std::string PrefabName;  // the path of its template
    std::string Filename;    // a base file among the resources, or a saved character's recorded name
};

/// The name on disk of a character's data: files are recorded as ".json" and stored as ".bytes".
std::string DataFileName(std::string_view recordedName);
/// The name on disk of the photo of a saved character.
std::string PhotoName(std::string_view recordedName);

/// The names that a save gives a character: the recorded one, and those of its data file and photo.
enum class SaveName { Recorded, Data, Photo };
/// Whether the name has exactly that form, as `GenerateFilename`, `DataFileName` and `PhotoName` make it.
bool HasSaveForm(std::string_view name, SaveName form);

/// Holds the character being played, from scene to scene.
class CharacterDataHandler final : public Singleton<CharacterDataHandler> {
public:
    void SetCharacterToLoad(CharacterData Character) { currentCharacter = std::move(Character); }
    const std::optional<CharacterData>& GetCharacter() const { return currentCharacter; }
    void FlushData() { currentCharacter.reset(); }

    /// Empty when there is no current character.
    std::string GetFilename() const { return currentCharacter ? currentCharacter->Filename : ""; }
    /// Gives the current character, if there is one, a recorded name in the save folder, made of a number
    /// that no other saved character has.
    void GenerateFilename(double uniqueNumber);

    /// The portrait key that the last photo earned and that is not yet marked as done.
    const std::string& GetCurrentPref() const { return CurrentPrefToSave; }
    void SetCurrentPref(std::string pref) { CurrentPrefToSave = std::move(pref); }
    void FlushCurrentPref() { CurrentPrefToSave.clear(); }

private:
    std::optional<CharacterData> currentCharacter;
    std::string CurrentPrefToSave;
};

}  // namespace ringlets
