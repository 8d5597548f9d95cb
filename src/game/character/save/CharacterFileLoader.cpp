/*
 * Keeps the list of saved characters in memory and moves it to and from an index document. Loading
 * drops the entries that fail the checks on cast, names and stored files; saving writes the
 * remaining list plus the current character. PlanSave and SetJSONData build that list with the
 * same function, so plan and index agree as long as the current character keeps its recorded name
 * in between. PlanSave has to come before SaveBigFile, which replaces the list it compares with.
 */
#include "game/character/save/CharacterFileLoader.h"

#include "framework/storage/JSONSerializer.h"
#include "framework/storage/Serializer.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr std::string_view kEntriesKey = "SavedCharacters";
constexpr double kNameEpoch = 8 * 3600;  // Unix seconds: names count from 08:00 UTC

bool IsStored(const CharacterFileStructure& entry) {
    const Path folder = Serializer::File().SaveFolder();
    return std::ranges::all_of(entry.StoredFiles(),
                               [&](const std::string& file) { return Files::Exists(folder / file); });
}

// PlanSave can later offer an entry's files for removal, so an entry must pass here before it
// joins the list. The names are tested before IsStored looks at the disk.
bool IsSound(const CharacterFileStructure& entry) {
    const auto isPlayed = [&](const Constants::CastMember& member) {
        return entry.cData.PrefabName == member.prefab;
    };
    return std::ranges::any_of(Constants::kCast, isPlayed) && IsPlainSaveName(entry.cData.Filename) &&
           IsPlainSaveName(entry.ImageName) && IsStored(entry);
}

/// Whether any of the entries uses the file, in whatever role: a damaged index may name a file twice.
bool IsUsed(const std::string& file, const std::vector<CharacterFileStructure>& entries) {
    return std::ranges::any_of(entries, [&](const CharacterFileStructure& entry) {
        return std::ranges::count(entry.StoredFiles(), file) > 0;
    });
}

}  // namespace

std::vector<CharacterFileStructure> IndexEntries(const Json& index) {
    std::vector<CharacterFileStructure> entries;
    for (const Json& element : Member(index, kEntriesKey)) {
        entries.push_back({{AsString(Member(element, "PrefabName")), AsString(Member(element, "FileName"))},
                           AsString(Member(element, "ImageName"))});
    }
    return entries;
}

bool IsPlainSaveName(const std::string& name) {
    const auto pieces = Split(name, '/');
    // Exactly two pieces rule out subfolders, and the ban on a leading dot rules out "..". The
    // explicit length of 2 keeps the null character in the searched set, where a plain literal
    // would end before it.
    return pieces.size() == 2 && pieces[0] == Constants::PATH_TO_USER_FILES && !pieces[1].empty() &&
           !pieces[1].starts_with('.') &&
           name.find_first_of(std::string_view{"\\\0", 2}) == std::string::npos;
}

void CharacterFileLoader::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("CharacterFile", CharacterFile);
}

void CharacterFileLoader::LoadBigFile() {
    try {
        JSONSerializer::Instance().LoadJSON(Owner(), CharacterFile, true);
    } catch (const std::exception& failure) {
        LogError("Serializer: Impossibile leggere il file ", CharacterFile, ". Messaggio: ", failure.what());
    }
    // Reached after a failed read as well, so the current character still gets its recorded name.
    if (TheWorld().ActiveSceneName() == Constants::GAME_SCENE_NAME) SetUniqueName();
}

void CharacterFileLoader::SetUniqueName() {
    CharacterDataHandler::Instance()->GenerateFilename(TheClock().UnixTime() - kNameEpoch);
}

SaveIntent CharacterFileLoader::PlanSave() const {
    const auto kept = EntriesWithCurrentCharacter();
    const auto [data, photo] = kept.back().StoredFiles();
    SaveIntent intent{CharacterFile, kept.back().cData.Filename, {data, photo}, {}};
    // The new list is longer than the old one only if nothing was pushed out: 5 entries become 6.
    // A full list of 12 grows to 13, loses its first and is 12 again, so the files of that first
    // entry are considered below.
    if (kept.size() > AllFileData.size()) return intent;  // the gallery has room
    for (const std::string& file : AllFileData.front().StoredFiles()) {
        if (!IsUsed(file, kept)) intent.removes.push_back(file);
    }
    return intent;
}

bool CharacterFileLoader::SaveBigFile() {
    if (!JSONSerializer::Instance().WriteJSON(Ref<SceneObject>{Owner()}, CharacterFile, false)) return false;
    // The list in memory follows only a successful write; until then it still matches the index
    // before the save.
    AllFileData = EntriesWithCurrentCharacter();
    return true;
}

void CharacterFileLoader::GetJSONData(const Json& node) {
    AllFileData = IndexEntries(node);
    // Dropped entries are gone from memory only, but the next save writes the index without them.
    std::erase_if(AllFileData, [](const CharacterFileStructure& entry) { return !IsSound(entry); });
}

void CharacterFileLoader::SetJSONData(Json& node) {
    Json& elements = node[kEntriesKey] = Json::array();
    for (const CharacterFileStructure& entry : EntriesWithCurrentCharacter()) {
        // The name is the entry's position followed by a 1, so the first two are PERSONAGGIO_01
        // and PERSONAGGIO_11. IndexEntries does not read it back.
        elements.push_back({{"name", Concat("PERSONAGGIO_", elements.size(), "1")},
                            {"PrefabName", entry.cData.PrefabName},
                            {"FileName", entry.cData.Filename},
                            {"ImageName", entry.ImageName}});
    }
}

std::vector<CharacterFileStructure> CharacterFileLoader::EntriesWithCurrentCharacter() const {
    // Throws std::bad_optional_access when no character is being played, so planning and saving
    // both need a current one.
    const CharacterData& current = CharacterDataHandler::Instance()->GetCharacter().value();
    auto entries = AllFileData;
    entries.push_back({current, PhotoName(current.Filename)});
    // One entry a save, so that an index that grew too long elsewhere costs no more than one photo.
    if (entries.size() > Constants::MAX_CHARACTER_NUMBER) entries.erase(entries.begin());
    return entries;
}

}  // namespace ringlets
