#pragma once

#include <array>
#include <string>
#include <vector>

#include "framework/storage/IJSONSerialization.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/character/save/SaveIntent.h"
#include "game/common/Constants.h"

namespace ringlets {

/// One saved character of the index.
struct CharacterFileStructure {
    /// Its data file and its photo, relative to the data folder.
    std::array<std::string, 2> StoredFiles() const { return {DataFileName(cData.Filename), ImageName}; }

    CharacterData cData;
    std::string ImageName;  // relative to the data folder
};

/// The entries of an index document as they stand, whatever they name.
std::vector<CharacterFileStructure> IndexEntries(const Json& index);
/// Whether a name from an index is that of a file directly inside the save folder.
bool IsPlainSaveName(const std::string& name);

/// The index of the saved characters, the oldest first. A save keeps it at twelve; one that finds it longer
/// pushes out only its oldest.
class CharacterFileLoader : public OrluxBehaviour, public IJSONSerialization {
public:
    void Describe(Fields& fields) override;

    /// Reads the index. In the makeover scene the current character also gets a new recorded name.
    void LoadBigFile();
    static void SetUniqueName();
    /// What saving the current character will do: it makes its data file and photo, and pushes out the
    /// oldest entry when the gallery is full. A file that a kept entry also uses is not pushed out.
    SaveIntent PlanSave() const;
    /// Writes the index with the current character added. Once it is written, the files of the entry
    /// pushed out are no longer listed, and the save's intent removes them. After a failure nothing has
    /// changed.
    bool SaveBigFile();

    /// Skips entries that name an unknown character, a file outside the save folder or a file that is
    /// missing.
    void GetJSONData(const Json& node) override;
    void SetJSONData(Json& node) override;

    const std::vector<CharacterFileStructure>& Entries() const { return AllFileData; }

    std::string CharacterFile = Constants::CHARACTER_INDEX_FILE;

protected:
    std::vector<CharacterFileStructure> AllFileData;

private:
    std::vector<CharacterFileStructure> EntriesWithCurrentCharacter() const;
};

}  // namespace ringlets
