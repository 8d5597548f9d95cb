/*
 * Writes a character's tree to a file and loads it back, on events or by direct call. Both ways
 * turn the recorded name into the stored one with DataFileName and fall back on NameFileToSave
 * when no file is given. A failed load is logged and goes no further.
 */
#include "game/character/save/CharacterSerializer.h"

#include "framework/storage/JSONSerializer.h"
#include "game/character/save/CharacterDataHandler.h"
#include "game/common/Constants.h"

namespace ringlets {

namespace {

constexpr std::string_view kSeasonalBaseFile = "PERSONAGGIO_CHIRURGO_base.json";

}  // namespace

void CharacterSerializer::Describe(Fields& fields) {
    OrluxBehaviour::Describe(fields);
    fields("NameFileToSave", NameFileToSave);
    fields("SaveToFile", SaveToFile);
}

void CharacterSerializer::Register() {
    Listen(EventBase::evSerialize, EventBase::evDeserialize);
}

void CharacterSerializer::OnEvent(const EventBase& event, std::string_view tag, Ref<Component>,
                                  const Param& param) {
    if (event == EventBase::evSerialize) {
        SerializeCharacter(tag, param.As<Component>());
        return;
    }
    const auto target = param.As<SceneObject>();
    // An empty parameter means the own object, but one that holds something else is a caller's
    // mistake and throws, outside the catch that covers loading.
    if (!target && !param.IsEmpty()) throw Error{"The parameter of evDeserialize must be a scene object"};
    DeserializeCharacter(tag, target);
}

bool CharacterSerializer::SerializeCharacter(std::string_view file, const Ref<Component>& part) {
    // With SaveToFile off, its default, nothing is written and the answer is false.
    return SaveToFile &&
           JSONSerializer::Instance().WriteJSON(Ref<SceneObject>{part ? part->Owner() : Owner()},
                                                DataFileName(file.empty() ? NameFileToSave : file), true);
}

void CharacterSerializer::DeserializeCharacter(std::string_view file, const Ref<SceneObject>& jw) {
    try {
        JSONSerializer::Instance().LoadJSON(jw ? jw : Owner(),
                                            DataFileName(file.empty() ? FileToLoad() : file));
    } catch (const std::exception& failure) {
        LogError("Serializer: Impossibile leggere il file indicato! ", failure.what());
    }
}

std::string CharacterSerializer::FileToLoad() const {
    // Only the fallback name can lead to the seasonal file: a file named by the caller never
    // passes through here, and saving adds no such prefix.
    const bool isSeasonal = Constants::IS_CHRISTMAS() && NameFileToSave == kSeasonalBaseFile;
    return Concat(isSeasonal ? Constants::XMAS_PATH : "", NameFileToSave);
}

}  // namespace ringlets
