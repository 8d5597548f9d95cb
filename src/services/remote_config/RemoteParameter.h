#pragma once

#include <any>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

struct RemoteConfigCacheTuple {
    std::string key;
    std::string value;
};

/// One row of the table of remote settings: a key, a kind and a default.
class RemoteParameter : public Asset {
public:
    struct Data {
        std::string key, type, value;
    };

    void Describe(Fields& fields) override;

    virtual std::string Type() const { return "string"; }
    Data GetData() const { return {key, Type(), value}; }
    /// The last fetch's text for this key in its plain form, or the default when it is not valid.
    RemoteConfigCacheTuple GetCacheTuple() const;
    RemoteConfigCacheTuple GetCacheTupleUnclamped(std::string remoteVal) const {
        return {key, std::move(remoteVal)};
    }

    /// Whether `val`, or the default when it is empty, is a `T` of this kind. A JSON row gives a `Json`
    /// or a record with a `Describe`; an array row throws when it is asked for another type.
    template <class T>
    bool Validate(T& validValue, std::string_view val) const {
        const std::any parsed = Parse(val.empty() ? value : val);
        validValue = T{};
        if (const T* result = std::any_cast<T>(&parsed)) {
            validValue = *result;
            return true;
        }
        if (parsed.has_value() && IsArray()) throw Error{Concat(key, " is an array of another type")};
        if constexpr (Described<T>) {
            if (const Json* json = std::any_cast<Json>(&parsed))
                return ReadRecord(*json, FieldList{validValue});
        }
        return false;
    }

    std::string key;
    std::string value;  // the default, as text

protected:
    /// Empty when the text is not of this kind.
    virtual std::any Parse(std::string_view text) const = 0;
    /// The text to cache for a valid `text`, which gave `parsed`.
    virtual std::string Format(const std::any& parsed, std::string_view text) const {
        return std::string{text};
    }
    virtual bool IsArray() const { return false; }

private:
    static bool ReadRecord(const Json& json, const FieldList& record);
};

}  // namespace ringlets
