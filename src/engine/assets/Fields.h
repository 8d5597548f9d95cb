#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Linker.h"
#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace ringlets {

/// How a field of type `T` is read from content. A specialisation has
/// `static void Read(const Json&, T&, Linker&)`, which throws on a bad value, and, when `T` holds
/// references, `static void Copy(T& to, const T& from, const CloneMap&)`.
template <class T>
struct FieldType;

template <class T>
void ReadField(const Json& json, T& value, Linker& linker) {
    FieldType<T>::Read(json, value, linker);
}

/// Reads a value that refers to no scene object.
template <class T>
T ReadValue(const Json& json) {
    T value{};
    Linker linker;
    ReadField(json, value, linker);
    return value;
}

template <class T>
void CopyField(T& to, const T& from, const CloneMap& clones) {
    if constexpr (requires { FieldType<T>::Copy(to, from, clones); }) {
        FieldType<T>::Copy(to, from, clones);
    } else {
        to = from;
    }
}

/// What content hands to a method that it calls by name. The method's parameter picks the member.
struct MethodArgument {
    float number = 0;
    std::string text;
    Ref<Object> object;

    template <class T>
    T As() const {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(ToInt(number));
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(number);
        } else if constexpr (std::is_convertible_v<std::string, T>) {
            return text;
        } else {
            using Target = std::remove_pointer_t<decltype(T{}.Get())>;
            return dynamic_cast<Target*>(WantedType::Of<Target>().FindOn(object.Get()));
        }
    }
};

/// What `Describe` is given. Loading, cloning, animating and calling by name each walk it their way.
class Fields {
public:
    /// One field with its type erased.
    struct Field {
        void* address;
        const std::type_info* type;
        void (*read)(const Json&, void*, Linker&);
        void (*copy)(void*, const void*, const CloneMap&);
    };

    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, {&value, &typeid(T),
                     [](const Json& json, void* to, Linker& linker) {
                         ReadField(json, *static_cast<T*>(to), linker);
                     },
                     [](void* to, const void* from, const CloneMap& clones) {
                         CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
                     }});
    }

    /// Lets clips and buttons call a method with no parameter, or one number, text or `Ref`.
    template <class Self, class Class, class Result, class... Params>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Params...)) {
        if (const MethodArgument* argument = CallOf(name)) {
            (self->*method)(argument->As<std::remove_cvref_t<Params>>()...);
        }
    }

protected:
    ~Fields() = default;
    virtual void Visit(std::string_view name, const Field& field) {}
    virtual const MethodArgument* CallOf(std::string_view method) { return nullptr; }
};

/// A component, an asset, or a plain struct with a `Describe(Fields&)` of its own.
template <class T>
concept Described = requires(T& value, Fields& fields) { value.Describe(fields); };

/// The fields of one described value, by name.
class FieldList final : public Fields {
public:
    template <Described T>
    explicit FieldList(T& value) {
        value.Describe(*this);
    }

    const Field* Find(std::string_view name) const;
    /// Null when there is no such field, or it is of another type.
    template <class T>
    T* Find(std::string_view name) const {
        const Field* field = Find(name);
        return field && *field->type == typeid(T) ? static_cast<T*>(field->address) : nullptr;
    }

    /// Reads every member of `json` but those in `skipped`; one that names no field is an error.
    void Read(const Json& json, Linker& linker, std::initializer_list<std::string_view> skipped = {}) const;
    void CopyFrom(const FieldList& source, const CloneMap& clones) const;

private:
    void Visit(std::string_view name, const Field& field) override;

    std::vector<std::pair<std::string_view, Field>> fields;
};

/// Calls the method that `target` describes under that name; false when it has none.
bool InvokeMethod(Authored& target, std::string_view method, const MethodArgument& argument = {});

/// Throws, saying that `expected` should stand where `json` does, unless `isRight`.
void ExpectJson(bool isRight, const Json& json, std::string_view expected);

namespace detail {

template <class T>
struct PlainFieldType {
    static void Read(const Json& json, T& value, Linker&);
};

}  // namespace detail

// clang-format off
template <> struct FieldType<bool> : detail::PlainFieldType<bool> {};
template <> struct FieldType<int> : detail::PlainFieldType<int> {};
template <> struct FieldType<float> : detail::PlainFieldType<float> {};
template <> struct FieldType<std::string> : detail::PlainFieldType<std::string> {};
template <> struct FieldType<Vec2> : detail::PlainFieldType<Vec2> {};          // [x, y], or one number for both
template <> struct FieldType<Vec3> : detail::PlainFieldType<Vec3> {};          // [x, y, z], [x, y], or one number
template <> struct FieldType<Vec4> : detail::PlainFieldType<Vec4> {};          // [x, y, z, w], or one number
template <> struct FieldType<Rect> : detail::PlainFieldType<Rect> {};          // [x, y, width, height]
template <> struct FieldType<Color> : detail::PlainFieldType<Color> {};        // "#rrggbb[aa]" or [r, g, b[, a]]
template <> struct FieldType<Gradient> : detail::PlainFieldType<Gradient> {};  // colours, or [position, colour] keys
template <> struct FieldType<Json> : detail::PlainFieldType<Json> {};          // anything, kept as written
// clang-format on

/// An enumerator's name, or its number.
template <class Enum>
    requires std::is_enum_v<Enum>
struct FieldType<Enum> {
    static void Read(const Json& json, Enum& value, Linker&) {
        const auto named =
            json.is_number_integer() ? static_cast<Enum>(AsInt(json)) : EnumFromName<Enum>(AsString(json));
        ExpectJson(named.has_value(), json, "the name of a value of the enumeration");
        value = *named;
    }
};

template <Described T>
struct FieldType<T> {
    static void Read(const Json& json, T& value, Linker& linker) { FieldList{value}.Read(json, linker); }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        FieldList{to}.CopyFrom(FieldList{const_cast<T&>(from)}, clones);
    }
};

template <class T>
struct FieldType<Ref<T>> {
    static void Read(const Json& json, Ref<T>& value, Linker& linker) {
        value = json.is_null() ? nullptr : dynamic_cast<T*>(&linker.Resolve(json, WantedType::Of<T>()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) {
        const auto clone = clones.find(dynamic_cast<const Object*>(from.Get()));
        to = clone == clones.end() ? from : Ref<T>{dynamic_cast<T*>(clone->second)};
    }
};

template <class T>
struct FieldType<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& values, Linker& linker) {
        ExpectJson(json.is_array(), json, "a list");
        values = std::vector<T>(json.size());
        for (std::size_t i = 0; i < values.size(); ++i) ReadField(json[i], values[i], linker);
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < to.size(); ++i) CopyField(to[i], from[i], clones);
    }
};

template <class T>
struct FieldType<std::optional<T>> {
    static void Read(const Json& json, std::optional<T>& value, Linker& linker) {
        value.reset();
        if (!json.is_null()) ReadField(json, value.emplace(), linker);
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        to.reset();
        if (from) CopyField(to.emplace(), *from, clones);
    }
};

template <class T, class Less>
struct FieldType<std::map<std::string, T, Less>> {
    using Map = std::map<std::string, T, Less>;
    static void Read(const Json& json, Map& values, Linker& linker) {
        ExpectJson(json.is_object(), json, "an object");
        values.clear();
        for (const auto& [key, value] : json.items()) ReadField(value, values[key], linker);
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, value] : from) CopyField(to[key], value, clones);
    }
};

}  // namespace ringlets
