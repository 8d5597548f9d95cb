/*
 * Turns the text of a remote setting into a typed value held in a std::any, and turns such a value
 * back into text. The scalar and array templates supply Parse and Format, and the final classes
 * below them fix the element type. An array splits its text at commas and sends the pieces through
 * the same ParseOne as a scalar, so a range holds its elements too. An empty std::any is the sign
 * that the text could not be read.
 */
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

#include "services/remote_config/RemoteParameter.h"

namespace ringlets {

/// Reads one value whatever the locale. Specialised for float, int, bool and text.
template <class T>
std::optional<T> ParseRemoteScalar(std::string_view text);
// clang-format off
template <> std::optional<float> ParseRemoteScalar(std::string_view text);
template <> std::optional<int> ParseRemoteScalar(std::string_view text);
template <> std::optional<bool> ParseRemoteScalar(std::string_view text);
template <> std::optional<std::string> ParseRemoteScalar(std::string_view text);
// clang-format on

/// A row that holds one `T`. Numbers may have a range, to which they are held.
template <class T>
class RemoteScalar : public RemoteParameter {
public:
    void Describe(Fields& fields) override {
        RemoteParameter::Describe(fields);
        if constexpr (kIsNumber) {
            fields("hasRange", hasRange);
            fields("range", range);
        }
    }

    bool hasRange = false;
    Vec2 range{0};  // minimum and maximum

protected:
    // The upper bound is applied first and the lower one last: with a range of 0 to 10, 12 becomes
    // 10 and -3 becomes 0. For int the bounds lose their fraction before they are compared, so 2.9
    // counts as 2. Text that cannot be read stays empty and meets no range.
    std::optional<T> ParseOne(std::string_view text) const {
        std::optional<T> scalar = ParseRemoteScalar<T>(text);
        if constexpr (kIsNumber) {
            if (scalar && hasRange)
                scalar = std::max(static_cast<T>(range.x), std::min(*scalar, static_cast<T>(range.y)));
        }
        return scalar;
    }

    std::any Parse(std::string_view text) const override {
        const auto scalar = ParseOne(text);
        return scalar ? std::any{*scalar} : std::any{};
    }

    // The cast throws std::bad_any_cast unless `parsed` holds exactly a T, so an empty result of
    // Parse must not come here.
    std::string Format(const std::any& parsed, std::string_view) const override {
        return Concat(std::any_cast<T>(parsed));
    }

private:
    // False for bool and text, for which `if constexpr` drops the range code; the cast from float
    // would not compile for std::string.
    static constexpr bool kIsNumber = std::is_same_v<T, float> || std::is_same_v<T, int>;
};

/// A row that holds a `std::vector<T>`, written with commas.
template <class T>
class RemoteArray : public RemoteScalar<T> {
public:
    static std::string FormatValue(const std::vector<T>& validValue) {
        std::string text;
        for (std::size_t i = 0; i < validValue.size(); ++i)
            text += Concat(i == 0 ? "" : ",", static_cast<T>(validValue[i]));
        return text;
    }

protected:
    std::any Parse(std::string_view text) const override {
        std::vector<T> elements;
        // For numbers and bools "1, 2" reads like "1,2", but for text the space in "a, b" stays
        // part of the second element.
        const bool keepsSpaces = std::is_same_v<T, std::string>;
        for (const std::string& piece :
             Split(keepsSpaces ? std::string{text} : ReplaceAll(text, " ", ""), ',')) {
            const auto element = this->ParseOne(piece);
            // One bad piece fails the whole array: "1,x,3" gives an empty result, not a list of
            // two.
            if (!element) return {};
            elements.push_back(*element);
        }
        return elements;
    }

    std::string Format(const std::any& parsed, std::string_view) const override {
        return FormatValue(std::any_cast<std::vector<T>>(parsed));
    }
    bool IsArray() const override { return true; }
};

class RemoteFloat final : public RemoteScalar<float> {
public:
    std::string Type() const override { return "float"; }
};

class RemoteInt final : public RemoteScalar<int> {
public:
    std::string Type() const override { return "int"; }
};

class RemoteBool final : public RemoteScalar<bool> {
public:
    std::string Type() const override { return "bool"; }
};

class RemoteString final : public RemoteScalar<std::string> {};
class RemoteFloatArray final : public RemoteArray<float> {};
class RemoteIntArray final : public RemoteArray<int> {};
class RemoteBoolArray final : public RemoteArray<bool> {};
class RemoteStringArray final : public RemoteArray<std::string> {};

class RemoteJson final : public RemoteParameter {
public:
    std::string Type() const override { return "json"; }

protected:
    std::any Parse(std::string_view text) const override;
};

}  // namespace ringlets
