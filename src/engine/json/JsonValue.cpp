#include "engine/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <ranges>

namespace engine {
namespace {

double WidenByDigits(float value) {
    char digits[32];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    double wide = value;
    std::from_chars(digits, end, wide);
    return wide;
}

template <class T, class Variant>
const T& Expect(const Variant& data, const char* complaint) {
    const T* held = std::get_if<T>(&data);
    if (!held) throw JsonError(complaint);
    return *held;
}

}  // namespace

JsonValue::JsonValue() = default;
JsonValue::JsonValue(bool value) : data_(value) {}
JsonValue::JsonValue(std::int64_t value) : data_(value) {}
JsonValue::JsonValue(double value) : data_(value) {}
JsonValue::JsonValue(float value) : data_(WidenByDigits(value)) {}
JsonValue::JsonValue(std::string value) : data_(std::move(value)) {}
JsonValue::JsonValue(Items items) : data_(std::move(items)) {}
JsonValue::JsonValue(Members members) : data_(std::move(members)) {}
JsonValue::JsonValue(const JsonValue& other) = default;
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& other) = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;
JsonValue::~JsonValue() = default;

bool JsonValue::AsBool() const {
    return Expect<bool>(data_, "expected true or false");
}

std::int64_t JsonValue::AsInteger() const {
    const double* number = std::get_if<double>(&data_);
    if (number && std::trunc(*number) == *number && std::abs(*number) < 0x1p63) {
        return static_cast<std::int64_t>(*number);
    }
    return Expect<std::int64_t>(data_, "expected a whole number");
}

double JsonValue::AsNumber() const {
    return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>(data_, "expected a number");
}

const std::string& JsonValue::AsText() const {
    return Expect<std::string>(data_, "expected a text");
}

const JsonValue::Items& JsonValue::items() const {
    return Expect<Items>(data_, "expected a list");
}

const JsonValue::Members& JsonValue::members() const {
    return Expect<Members>(data_, "expected an object");
}

const JsonValue* JsonValue::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& [key, value] : members() | std::views::reverse) {
        if (key == name) return &value;
    }
    return nullptr;
}

const JsonValue& JsonValue::operator[](std::string_view name) const {
    static const JsonValue kNull;
    const JsonValue* found = Find(name);
    return found ? *found : kNull;
}

void JsonValue::Set(std::string_view name, JsonValue value) {
    if (IsNull()) data_ = Members();
    if (const JsonValue* found = Find(name)) {
        const_cast<JsonValue&>(*found) = std::move(value);
    } else {
        const_cast<Members&>(members()).emplace_back(name, std::move(value));
    }
}

void JsonValue::Merge(const JsonValue& other) {
    if (!IsObject() || !other.IsObject()) {
        *this = other;
        return;
    }
    for (const auto& [name, value] : other.members()) {
        JsonValue merged = (*this)[name];
        merged.Merge(value);
        Set(name, std::move(merged));
    }
}

bool JsonValue::operator==(const JsonValue& other) const {
    return IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger() ? AsNumber() == other.AsNumber()
                                                                              : data_ == other.data_;
}

}  // namespace engine
