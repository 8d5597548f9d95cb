#include "game/character/save/CharacterFileLoader.h"

#include <charconv>

#include "framework/storage/JSONSerializer.h"
#include "framework/storage/Serializer.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr std::string_view kEntriesKey = "SavedCharacters";
constexpr double kNameEpoch = 8 * 3600;  // Unix seconds: names count from 08:00 UTC
constexpr int kNameDigits = 15;

bool IsPlainSaveName(const std::string& name) {
    const auto pieces = Split(name, '/');
    return pieces.size() == 2 && pieces[0] == Constants::PATH_TO_USER_FILES && !pieces[1].empty() &&
           !pieces[1].starts_with('.') &&
           name.find_first_of(std::string_view{"\\\0", 2}) == std::string::npos;
}

bool IsSound(const CharacterFileStructure& entry) {
    const auto isPlayed = [&](const Constants::CastMember& member) {
        return entry.cData.PrefabName == member.prefab;
    };
    return std::ranges::any_of(Constants::kCast, isPlayed) && IsPlainSaveName(entry.cData.Filename) &&
           IsPlainSaveName(entry.ImageName);
}

bool SharesAFile(const CharacterFileStructure& entry, const std::vector<CharacterFileStructure>& others) {
    return std::ranges::any_of(others, [&](const CharacterFileStructure& other) {
        return other.cData.Filename == entry.cData.Filename || other.ImageName == entry.ImageName;
    });
}

void DeleteFiles(const CharacterFileStructure& entry) {
    const Path folder = Serializer::File().SaveFolder();
    TheFiles().Remove(folder / DataFileName(entry.cData.Filename));
    TheFiles().Remove(folder / entry.ImageName);
}

}  // namespace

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
    if (TheWorld().ActiveSceneName() == Constants::GAME_SCENE_NAME) SetUniqueName();
}

void CharacterFileLoader::SetUniqueName() {
    std::array<char, 32> digits{};
    const double seconds = TheClock().UnixTime() - kNameEpoch;
    char* end =
        std::to_chars(digits.begin(), digits.end(), seconds, std::chars_format::general, kNameDigits).ptr;
    CharacterDataHandler::Instance()->GenerateFilename({digits.data(), end});
}

bool CharacterFileLoader::SaveBigFile() {
    if (!JSONSerializer::Instance().WriteJSON(Ref<SceneObject>{Owner()}, CharacterFile, false)) return false;
    auto kept = EntriesWithCurrentCharacter();
    const std::size_t pushedOut = AllFileData.size() + 1 - kept.size();
    for (std::size_t i = 0; i < pushedOut; ++i) {
        // A damaged index may name a file twice.
        if (!SharesAFile(AllFileData[i], kept)) DeleteFiles(AllFileData[i]);
    }
    AllFileData = std::move(kept);
    return true;
}

void CharacterFileLoader::GetJSONData(const Json& node) {
    AllFileData.clear();
    for (const Json& element : Member(node, kEntriesKey)) {
        CharacterFileStructure entry{
            {AsString(Member(element, "PrefabName")), AsString(Member(element, "FileName"))},
            AsString(Member(element, "ImageName"))};
        if (IsSound(entry)) AllFileData.push_back(std::move(entry));
    }
}

void CharacterFileLoader::SetJSONData(Json& node) {
    Json& elements = node[kEntriesKey] = Json::array();
    for (const CharacterFileStructure& entry : EntriesWithCurrentCharacter()) {
        elements.push_back({{"name", Concat("PERSONAGGIO_", elements.size(), "1")},
                            {"PrefabName", entry.cData.PrefabName},
                            {"FileName", entry.cData.Filename},
                            {"ImageName", entry.ImageName}});
    }
}

std::vector<CharacterFileStructure> CharacterFileLoader::EntriesWithCurrentCharacter() const {
    const CharacterData& current = CharacterDataHandler::Instance()->GetCharacter().value();
    auto entries = AllFileData;
    entries.push_back({current, current.Filename + ".png"});
    while (entries.size() > Constants::MAX_CHARACTER_NUMBER) entries.erase(entries.begin());
    return entries;
}

}  // namespace ringlets
