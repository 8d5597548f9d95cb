#pragma once

#include <string>
#include <vector>

#include "framework/storage/IJSONSerialization.h"
#include "game/character/save/CharacterDataHandler.h"

namespace ringlets {

/// One saved character of the index.
struct CharacterFileStructure {
    CharacterData cData;
    std::string ImageName;  // relative to the data folder
};

/// The index of the saved characters: at most twelve, the oldest first.
class CharacterFileLoader : public OrluxBehaviour, public IJSONSerialization {
public:
    void Describe(Fields& fields) override;

    /// Reads the index. In the makeover scene the current character also gets a new recorded name.
    void LoadBigFile();
    static void SetUniqueName();
    /// Writes the index with the current character added, and only then deletes the files of the entries
    /// that no longer fit. After a failure nothing has changed.
    bool SaveBigFile();

    /// Skips entries that name an unknown character, or a file outside the save folder.
    void GetJSONData(const Json& node) override;
    void SetJSONData(Json& node) override;

    const std::vector<CharacterFileStructure>& Entries() const { return AllFileData; }

    std::string CharacterFile = "ALL_PG.json";

protected:
    std::vector<CharacterFileStructure> AllFileData;

private:
    std::vector<CharacterFileStructure> EntriesWithCurrentCharacter() const;
};

}  // namespace ringlets
