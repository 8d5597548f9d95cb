#pragma once

#include <string>
#include <string_view>

#include "framework/lifecycle/OrluxBehaviour.h"
#include "framework/storage/IJSONSerialization.h"

namespace ringlets {

/// The root of a character's saved tree: it writes and reads the tree, and has no data of its own.
class CharacterSerializer final : public OrluxBehaviour, public IListener, public IJSONSerialization {
public:
    void Describe(Fields& fields) override;
    void Register() override;
    /// The tag names the file, and the parameter of `evDeserialize` the object to load into.
    void OnEvent(const EventBase& event, std::string_view tag, Ref<Component>, const Param& param) override;
    void SetJSONData(Json&) override {}
    void GetJSONData(const Json&) override {}

    // An empty `file` means `NameFileToSave`, and an empty `jw` the own object.
    /// Answers whether the file was written.
    /// With a `part`, such as the head of hair, the file holds only that.
    bool SerializeCharacter(std::string_view file, const Ref<Component>& part = nullptr);
    void DeserializeCharacter(std::string_view file, const Ref<SceneObject>& jw = {});

    std::string NameFileToSave = "test.json";
    bool SaveToFile = false;

private:
    std::string FileToLoad() const;
};

}  // namespace ringlets
