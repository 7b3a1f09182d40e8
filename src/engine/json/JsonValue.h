#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A text that is no JSON, or a value that does not fit where it is wanted. The message quotes none of the values.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Any JSON value, for data whose shape is not a record's. An object keeps its members in the order they were set.
///
///     JsonValue properties = JsonValue::Members{{"level", 3}, {"mode", "fast"}};
class JsonValue {
public:
    using Items = std::vector<JsonValue>;
    using Members = std::vector<std::pair<std::string, JsonValue>>;

    JsonValue();
    JsonValue(bool value);
    JsonValue(std::int64_t value);
    JsonValue(int value) : JsonValue(std::int64_t{value}) {}
    JsonValue(double value);
    /// Is written with the few digits that tell the float apart: 0.1, not 0.10000000149.
    JsonValue(float value);
    JsonValue(std::string value);
    JsonValue(std::string_view value) : JsonValue(std::string(value)) {}
    JsonValue(const char* value) : JsonValue(std::string(value)) {}
    JsonValue(Items items);
    JsonValue(Members members);

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    /// Throws `JsonError` for broken syntax, invalid UTF-8 or nesting deeper than any honest sender needs.
    static JsonValue Parse(std::string_view text);
    /// On one line. Bytes that are no UTF-8 become U+FFFD, and numbers that are not finite become null.
    std::string ToText() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(data_); }
    bool IsBool() const { return std::holds_alternative<bool>(data_); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(data_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(data_); }
    bool IsText() const { return std::holds_alternative<std::string>(data_); }
    bool IsList() const { return std::holds_alternative<Items>(data_); }
    bool IsObject() const { return std::holds_alternative<Members>(data_); }

    // Each of these throws `JsonError` for a value of another kind.
    bool AsBool() const;
    /// Also takes a number like 3.0.
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const Items& items() const;
    const Members& members() const;

    /// Null if there is no such member, or this is no object. Of repeated names the last one counts.
    const JsonValue* Find(std::string_view name) const;
    /// The member, or a null value.
    const JsonValue& operator[](std::string_view name) const;
    /// Adds or replaces a member. A null value becomes an object first.
    void Set(std::string_view name, JsonValue value);
    /// Lays `other` over this value: objects are merged member by member, anything else is replaced.
    void Merge(const JsonValue& other);

    bool operator==(const JsonValue& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Items, Members> data_;
};

}  // namespace engine
