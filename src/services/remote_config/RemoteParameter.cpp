#include "services/remote_config/RemoteParameter.h"

#include "services/remote_config/RemoteConfigService.h"

namespace ringlets {

void RemoteParameter::Describe(Fields& fields) {
    fields("key", key);
    fields("value", value);
}

RemoteConfigCacheTuple RemoteParameter::GetCacheTuple() const {
    const std::string fetched = TheRemoteConfigService().GetString(key);
    const std::any parsed = fetched.empty() ? std::any{} : Parse(fetched);
    return {key, parsed.has_value() ? Format(parsed, fetched) : value};
}

/// Members that the record lacks are passed over, since a server may be ahead of the game.
bool RemoteParameter::ReadRecord(const Json& json, const FieldList& record) {
    if (!json.is_object()) return false;
    try {
        Linker linker;
        for (const auto& [name, member] : json.items()) {
            if (const auto* field = record.Find(name)) field->read(member, field->address, linker);
        }
        return true;
    } catch (const Error&) {
        return false;
    }
}

}  // namespace ringlets
