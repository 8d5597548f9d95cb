#include "game/character/save/CharacterDataHandler.h"

#include <array>
#include <charconv>

#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr std::string_view kSavePrefix = "Pg__";
constexpr std::string_view kRecordedEnding = ".json";
constexpr std::string_view kDataEnding = ".bytes";
constexpr std::string_view kPhotoEnding = ".png";
constexpr int kNumberDigits = 15;
constexpr std::size_t kNumberRoom = 32;  // characters: more than any number takes with those digits
// All that `std::to_chars` writes for a finite number in the general format.
constexpr std::string_view kNumberCharacters = "0123456789.e+-";

std::string SavePrefix() {
    return Concat(Constants::PATH_TO_USER_FILES, "/", kSavePrefix);
}

/// What the form's own naming makes of the recorded ending, so that the check and the names agree.
std::string Ending(SaveName form) {
    switch (form) {
        case SaveName::Data: return DataFileName(kRecordedEnding);
        case SaveName::Photo: return PhotoName(kRecordedEnding);
        case SaveName::Recorded: break;
    }
    return std::string{kRecordedEnding};
}

}  // namespace

std::string DataFileName(std::string_view recordedName) {
    return ReplaceAll(recordedName, kRecordedEnding, kDataEnding);
}

std::string PhotoName(std::string_view recordedName) {
    return Concat(recordedName, kPhotoEnding);
}

bool HasSaveForm(std::string_view name, SaveName form) {
    const std::string prefix = SavePrefix();
    const std::string ending = Ending(form);
    if (name.size() <= prefix.size() + ending.size() || !name.starts_with(prefix) || !name.ends_with(ending))
        return false;
    const std::string_view number = name.substr(prefix.size(), name.size() - prefix.size() - ending.size());
    return number.find_first_not_of(kNumberCharacters) == std::string_view::npos;
}

void CharacterDataHandler::GenerateFilename(double uniqueNumber) {
    std::array<char, kNumberRoom> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), uniqueNumber,
                                    std::chars_format::general, kNumberDigits)
                          .ptr;
    if (currentCharacter)
        currentCharacter->Filename =
            Concat(SavePrefix(), std::string_view{digits.data(), end}, kRecordedEnding);
}

}  // namespace ringlets
