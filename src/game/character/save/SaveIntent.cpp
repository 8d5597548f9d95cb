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

using FileType = std::filesystem::file_type;

/// What stands at the path itself, a link not followed.
FileType TypeOf(const Path& path) {
    std::error_code problem;
    return std::filesystem::symlink_status(path, problem).type();
}

/// A folder, or anything else but a file, where the record goes would make every save fail.
void ClearRecordPlace() {
    const FileType type = TypeOf(RecordPath());
    if (type == FileType::not_found || type == FileType::regular || type == FileType::symlink) return;
    LogWarning("Something that is not a file stood where the record of a save goes; it is set aside");
    TheFiles().SetAside(RecordPath());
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

bool SaveIntent::Begin() {
    if (const auto unfinished = Read()) std::ranges::move(unfinished->Tidy(), std::back_inserter(leftovers));
    const Json record = {{"index", index},
                         {"entry", entry},
                         {"creates", Strings(creates)},
                         {"removes", Strings(removes)},
                         {"leftovers", Strings(leftovers)}};
    return TheFiles().WriteText(RecordPath(), JsonText(record, 2));
}

void SaveIntent::End() const {
    // Otherwise the record stays, for the next save or start to try again.
    if (Tidy().empty()) TheFiles().Remove(RecordPath());
}

std::vector<std::string> SaveIntent::Tidy() const {
    const auto listed = ListedFiles(index);
    // An index damaged from outside no longer tells which files are whose: all of them stay.
    if (!listed) return {};

    const bool isSaved = listed->contains(DataFileName(entry));
    std::vector<std::string> left;
    for (const auto& files : {isSaved ? removes : creates, leftovers}) {
        for (const std::string& file : files) {
            const Path path = DataFolder() / file;
            // No save makes anything but a file: whatever else has its name is not the save's to remove, and
            // is not carried over, or the record would outlive every save after it.
            if (listed->contains(file) || TypeOf(path) != FileType::regular) continue;
            if (!TheFiles().Remove(path)) left.push_back(file);
        }
    }
    return left;
}

void SaveIntent::EndStoppedSave() {
    ClearRecordPlace();
    if (!Files::Exists(RecordPath())) return;
    if (const auto intent = Read()) return intent->End();
    LogWarning(
        "The record of an unfinished save is damaged or not the gallery's; its files stay as they are");
    TheFiles().Remove(RecordPath());
}

std::optional<SaveIntent> SaveIntent::Read() {
    const auto record = ParseJson(Files::ReadText(RecordPath()).value_or(""));
    if (!record) return std::nullopt;
    SaveIntent intent{AsString(Member(*record, "index")), AsString(Member(*record, "entry")),
                      Strings(Member(*record, "creates")), Strings(Member(*record, "removes")),
                      Strings(Member(*record, "leftovers"))};
    if (!intent.IsValid()) return std::nullopt;
    return intent;
}

bool SaveIntent::IsValid() const {
    // A record on disk may have been written by anyone: it may name only what a save makes.
    const auto areSaved = [](const std::vector<std::string>& names) {
        return std::ranges::all_of(names, [](const std::string& name) {
            return HasSaveForm(name, SaveName::Data) || HasSaveForm(name, SaveName::Photo);
        });
    };
    // Any other index would list none of the gallery's files, and so give them all up.
    return index == Constants::CHARACTER_INDEX_FILE && HasSaveForm(entry, SaveName::Recorded) &&
           areSaved(creates) && areSaved(removes) && areSaved(leftovers);
}

}  // namespace ringlets
