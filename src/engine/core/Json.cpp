/*
 * Parses JSON text into a document, writes it back as text, and reads single values out of it
 * leniently. ParseJson feeds the parser's events to a builder and turns the exceptions that stop
 * it into an empty result. The readers are made to be chained: Member and Element answer one
 * shared null for what is absent, a lookup in that null gives it again, and the As functions end
 * the chain with a plain value.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace ringlets {

namespace {

constexpr std::size_t kMaxDepth = 64;
const Json kNull;

/// Builds a document from the parser's events. The library's own builder knows no limit of depth, and copies
/// all that an object holds each time it grows, which takes most of the time of reading a character.
class Builder final : public Json::json_sax_t {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    bool number_unsigned(number_unsigned_t value) override { return Add(value); }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(value); }
    bool binary(binary_t& value) override { return Add(value); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // A repeated name finds the member that is already there, so {"a":1,"a":2} keeps one "a" with
    // the value 2. Room is made before the lookup, because `next` points into the storage and
    // growth would leave it dangling.
    bool key(string_t& name) override {
        auto& members = open.back()->get_ref<Json::object_t&>();
        if (members.size() == members.capacity()) Grow(members);
        next = &members[name];
        return true;
    }

    // Throwing leaves the parser at once, and ParseJson catches it.
    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        throw Error{error.what()};
    }

    Json document;

private:
    // Names are copied but values are moved, so nested documents are not duplicated. Capacity goes
    // 6, 12, 24 and so on.
    static void Grow(Json::object_t& members) {
        constexpr std::size_t kFirstRoom = 6;
        Json::object_t larger;
        larger.reserve(std::max(2 * members.size(), kFirstRoom));
        for (auto& [name, value] : members) larger.emplace_back(name, std::move(value));
        members.swap(larger);
    }

    // In an array each value gets a new slot at the end; in an object `key` has already aimed
    // `next`, and at the start it points to the document itself.
    bool Add(Json value) {
        if (!open.empty() && open.back()->is_array()) next = &open.back()->emplace_back();
        *next = std::move(value);
        return true;
    }

    bool Open(Json container) {
        // The check counts containers that are already open: with 64 open one more may start, with
        // 65 it throws.
        if (open.size() > kMaxDepth) throw Error{"nested too deeply"};
        Add(std::move(container));
        open.push_back(next);
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    // These pointers stay valid because a container gains no element while one inside it is still
    // open.
    std::vector<Json*> open;  // the outermost first
    Json* next = &document;
};

// Reads a leading number, so "12px" gives 12. Text without one, or a number out of range such as
// "1e999", leaves the initial 0; "inf" does parse and is turned into 0 afterwards.
double NumberIn(const std::string& text) {
    double number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

// Clamps first, since casting a double that does not fit is undefined: 3e9 becomes 2147483647 as
// an int.
template <class Number>
Number Narrowed(double number) {
    using Limits = std::numeric_limits<Number>;
    return static_cast<Number>(std::clamp<double>(number, Limits::lowest(), Limits::max()));
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* problem) {
    try {
        Builder builder;
        // The two flags reject text after the value and skip comments.
        Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
        return std::make_optional<Json>(std::move(builder.document));
    } catch (const std::exception& error) {
        if (problem) *problem = error.what();
        return std::nullopt;
    }
}

std::string JsonText(const Json& value, int indent) {
    // The default error handler would throw on damaged UTF-8.
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// The reference points into `object` and must not outlive it.
const Json& Member(const Json& object, std::string_view key) {
    if (!object.is_object()) return kNull;
    for (const auto& [name, value] : object.get_ref<const Json::object_t&>()) {
        if (name == key) return value;
    }
    return kNull;
}

const Json& Element(const Json& array, std::size_t index) {
    return array.is_array() && index < array.size() ? array[index] : kNull;
}

double AsDouble(const Json& value) {
    if (value.is_string()) return NumberIn(value.get_ref<const std::string&>());
    return value.is_number() && std::isfinite(value.get<double>()) ? value.get<double>() : 0;
}

float AsFloat(const Json& value) {
    return Narrowed<float>(AsDouble(value));
}

int AsInt(const Json& value) {
    return Narrowed<int>(AsDouble(value));
}

// Numbers are not truth values here: 1 becomes the text "1", which is not "true".
bool AsBool(const Json& value) {
    return value.is_boolean() ? value.get<bool>() : AsciiLower(AsString(value)) == "true";
}

std::string AsString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.is_number() ? value.dump() : "";
}

// Goes through text because widening 0.1f directly would keep its float error. Infinity and
// not-a-number become 0.
Json FloatJson(float number) {
    return NumberIn(NumberText(number));
}

}  // namespace ringlets
