#include "game/character/save/SaveIntent.h"

#include <set>

#include "engine/core/Json.h"
#include "engine/platform/Files.h"
#include "game/character/save/CharacterFileLoader.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr char kRecordFile[] = "save_in_progress.json";

Path DataFolder() {
    return TheFiles().DataFolder();
}

Path RecordPath() {
    return DataFolder() / kRecordFile;
}

/// Every file, in whatever role, that the index lists; none when it cannot be read.
std::optional<std::set<std::string>> ListedFiles(const std::string& index) {
    const Path path = DataFolder() / index;
    if (!Files::Exists(path)) return std::set<std::string>{};
    const auto document = ParseJson(Files::ReadText(path).value_or(""));
    if (!document) return std::nullopt;
    std::set<std::string> listed;
    for (const CharacterFileStructure& entry : IndexEntries(*document)) {
        for (std::string& file : entry.StoredFiles()) listed.insert(std::move(file));
    }
    return listed;
}

Json Strings(const std::vector<std::string>& texts) {
    Json array = Json::array();
    for (const std::string& text : texts) array.push_back(text);
    return array;
}

std::vector<std::string> Strings(const Json& array) {
    std::vector<std::string> texts;
    for (const Json& element : array.is_array() ? array : Json::array()) texts.push_back(AsString(element));
    return texts;
}

}  // namespace

bool SaveIntent::Begin() const {
    const Json record = {
        {"index", index}, {"entry", entry}, {"creates", Strings(creates)}, {"removes", Strings(removes)}};
    return TheFiles().WriteText(RecordPath(), JsonText(record, 2));
}

void SaveIntent::End() const {
    const auto listed = ListedFiles(index);
    if (!listed) {
        // An index damaged from outside no longer tells which files are whose: all of them stay.
        TheFiles().Remove(RecordPath());
        return;
    }

    const bool isSaved = listed->contains(DataFileName(entry));
    bool isEnded = true;
    for (const std::string& file : isSaved ? removes : creates) {
        if (!listed->contains(file)) isEnded = TheFiles().Remove(DataFolder() / file) && isEnded;
    }
    // Otherwise the next start tries again.
    if (isEnded) TheFiles().Remove(RecordPath());
}

void SaveIntent::EndStoppedSave() {
    if (!Files::Exists(RecordPath())) return;
    if (const auto intent = Read()) return intent->End();
    LogWarning("The record of an unfinished save is damaged; its files stay as they are");
    TheFiles().Remove(RecordPath());
}

std::optional<SaveIntent> SaveIntent::Read() {
    const auto record = ParseJson(Files::ReadText(RecordPath()).value_or(""));
    if (!record) return std::nullopt;
    SaveIntent intent{AsString(Member(*record, "index")), AsString(Member(*record, "entry")),
                      Strings(Member(*record, "creates")), Strings(Member(*record, "removes"))};
    if (!intent.IsValid()) return std::nullopt;
    return intent;
}

bool SaveIntent::IsValid() const {
    const Path indexPath{index};
    const bool isPlainIndex = !index.empty() && indexPath.filename() == indexPath && !index.starts_with('.');
    return isPlainIndex && IsPlainSaveName(entry) && std::ranges::all_of(creates, IsPlainSaveName) &&
           std::ranges::all_of(removes, IsPlainSaveName);
}

}  // namespace ringlets
