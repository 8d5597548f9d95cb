/*
 * Converts JSON into typed values and works on the fields that Describe lists. A FieldList gathers
 * each field's name, address and type-erased functions; Read matches JSON members to them by name,
 * while CopyFrom pairs two lists by position. MethodCaller walks the same Describe, but answers to
 * a method name instead. The plain readers check the kind of JSON before converting, and errors
 * gain the field's name on their way out.
 */
#include "engine/assets/Fields.h"

#include "engine/assets/ContentError.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

// Passed to Describe, it ignores the fields, as Visit keeps its empty base version. Handing out
// the argument from CallOf is what makes Fields::Method run the call, inside Describe itself.
class MethodCaller final : public Fields {
public:
    MethodCaller(std::string_view method, const MethodArgument& argument)
        : method{method}, argument{argument} {}
    bool Found() const { return found; }

private:
    const MethodArgument* CallOf(std::string_view name) override {
        // The flag changes only on a matching name, and only the first match gets the argument, so
        // a name described twice is called once.
        return name == method && !std::exchange(found, true) ? &argument : nullptr;
    }

    std::string_view method;
    const MethodArgument& argument;
    bool found = false;
};

/// Reads from `least` to `most` numbers over the start of `numbers`.
Vec4 ReadNumbers(const Json& json, std::size_t least, std::size_t most, Vec4 numbers = Vec4{0}) {
    // One number fills all the components, whatever the least count: 2 read into a Vec3 gives 2,
    // 2, 2.
    if (json.is_number()) return Vec4{AsFloat(json)};
    ExpectJson(json.is_array() && json.size() >= least && json.size() <= most, json,
               Concat("a list of ", most, " numbers"));
    // Components past the end of the list keep what the caller passed in.
    for (std::size_t i = 0; i < json.size(); ++i) numbers[static_cast<int>(i)] = ReadValue<float>(json[i]);
    return numbers;
}

void ReadPlain(const Json& json, bool& value) {
    ExpectJson(json.is_boolean(), json, "true or false");
    value = AsBool(json);
}

void ReadPlain(const Json& json, int& value) {
    ExpectJson(json.is_number_integer(), json, "a whole number");
    value = AsInt(json);
}

void ReadPlain(const Json& json, float& value) {
    ExpectJson(json.is_number(), json, "a number");
    value = AsFloat(json);
}

void ReadPlain(const Json& json, std::string& value) {
    ExpectJson(json.is_string(), json, "a text");
    value = AsString(json);
}

void ReadPlain(const Json& json, Vec2& value) {
    value = ReadNumbers(json, 2, 2);
}
void ReadPlain(const Json& json, Vec3& value) {
    // With two numbers the field keeps its present z: [5, 6] read over (1, 2, 3) gives (5, 6, 3).
    value = ReadNumbers(json, 2, 3, Vec4{value, 0});
}
void ReadPlain(const Json& json, Vec4& value) {
    value = ReadNumbers(json, 4, 4);
}
void ReadPlain(const Json& json, Json& value) {
    value = json;
}

void ReadPlain(const Json& json, Rect& value) {
    const Vec4 numbers = ReadNumbers(json, 4, 4);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void ReadPlain(const Json& json, Color& value) {
    if (json.is_array()) {
        // Starting from ones makes a colour of three channels opaque.
        const Vec4 channels = ReadNumbers(json, 3, 4, Vec4{1});
        value = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    const auto color = Color::FromHex(AsString(json));
    ExpectJson(color.has_value(), json, "a colour such as \"#ffc145\"");
    value = *color;
}

void ReadPlain(const Json& json, Gradient& value) {
    // A single value that is not a list becomes a list of one key; an array is always taken as the
    // list of keys.
    const Json keys = json.is_array() ? json : Json::array({json});
    value = {};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Two entries mean position and colour. A colour written as an array has three or four, so
        // the two forms cannot be confused.
        const bool isPlaced = keys[i].is_array() && keys[i].size() == 2;
        // Keys without a position are spread evenly by index: three colours land at 0, 0.5 and 1.
        const float position = isPlaced ? ReadValue<float>(keys[i][0]) : InverseLerp(0, keys.size() - 1, i);
        const auto color = ReadValue<Color>(isPlaced ? keys[i][1] : keys[i]);
        value.colors.push_back({position, color});
        value.alphas.push_back({position, color.a});
    }
}

}  // namespace

// The body stays in this source file, so each plain type must be instantiated below. A new one
// needs a ReadPlain overload, a line there and a FieldType specialisation in the header.
template <class T>
void detail::PlainFieldType<T>::Read(const Json& json, T& value, Linker&) {
    ReadPlain(json, value);
}

template struct detail::PlainFieldType<bool>;
template struct detail::PlainFieldType<int>;
template struct detail::PlainFieldType<float>;
template struct detail::PlainFieldType<std::string>;
template struct detail::PlainFieldType<Vec2>;
template struct detail::PlainFieldType<Vec3>;
template struct detail::PlainFieldType<Vec4>;
template struct detail::PlainFieldType<Rect>;
template struct detail::PlainFieldType<Color>;
template struct detail::PlainFieldType<Gradient>;
template struct detail::PlainFieldType<Json>;

void ExpectJson(bool isRight, const Json& json, std::string_view expected) {
    constexpr std::size_t kShownCharacters = 60;
    if (!isRight)
        throw Error{Concat("expected ", expected, ", found ", JsonText(json).substr(0, kShownCharacters))};
}

std::string Authored::TypeName() const {
    return ClassName(typeid(*this));
}

void FieldList::Visit(std::string_view name, const Field& field) {
    // The name is kept as a view, so its text must outlive the list; string literals in Describe
    // do.
    fields.emplace_back(name, field);
}

const Fields::Field* FieldList::Find(std::string_view name) const {
    for (const auto& [fieldName, field] : fields) {
        if (fieldName == name) return &field;
    }
    return nullptr;
}

void FieldList::Read(const Json& json, Linker& linker,
                     std::initializer_list<std::string_view> skipped) const {
    ExpectJson(json.is_object(), json, "an object");
    // The loop follows the JSON, not the fields, so a field that the content leaves out keeps its
    // value.
    for (const auto& [name, value] : json.items()) {
        if (std::find(skipped.begin(), skipped.end(), name) != skipped.end()) continue;
        const Field* field = Find(name);
        if (!field) {
            std::string known;
            for (const auto& entry : fields) known += Concat(" ", entry.first);
            throw Error{Concat("unknown field \"", name, "\"; the fields are:", known)};
        }
        Within(name, [&] { field->read(value, field->address, linker); });
    }
}

// Pairs fields by index without comparing names, so both values must describe the same fields in
// the same order. A shorter source makes at() throw.
void FieldList::CopyFrom(const FieldList& source, const CloneMap& clones) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const Field& field = fields[i].second;
        field.copy(field.address, source.fields.at(i).second.address, clones);
    }
}

bool InvokeMethod(Authored& target, std::string_view method, const MethodArgument& argument) {
    MethodCaller caller{method, argument};
    // The method has already run when Describe returns, and whatever it throws passes through
    // here.
    target.Describe(caller);
    return caller.Found();
}

}  // namespace ringlets
