#pragma once

// Records (see `Record.h`) to and from JSON. A field may be a bool, a number, a text, an enumeration (as its number),
// a record, a `JsonValue`, or a `std::vector`, `std::optional` (null when empty) or text-keyed `std::map` of these.
//
// A record may have two hooks. `OnBeforeSerialize()` is called just before it is written (on a copy, unless the hook is
// const), and `OnAfterDeserialize()` just after it is read.

#include <cmath>
#include <map>
#include <optional>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/json/JsonValue.h"
#include "engine/json/Record.h"

namespace engine {

/// What becomes of a key that the record has no field for, and of a null for a field that is not optional.
enum class Strictness { Lenient, Strict };

namespace json_detail {

template <class T>
using Fields = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Args>
constexpr bool kIs<Template<Args...>, Template> = true;

/// The way from the root to a value, for the message of an error.
struct Place {
    const Place* parent = nullptr;
    std::string_view name;
    std::size_t index = 0;
};

/// An error that already names its place.
class PlacedError : public JsonError {
public:
    PlacedError(const Place& place, std::string_view complaint);
};

template <class T>
JsonValue Write(const T& value);
template <class T>
void Read(const JsonValue& json, T& target, Strictness strictness, const Place& place);

template <class T>
JsonValue WriteFields(const T& record) {
    JsonValue::Members members;
    boost::mp11::mp_for_each<Fields<T>>(
        [&](auto field) { members.emplace_back(field.name, Write(record.*field.pointer)); });
    return members;
}

template <class T>
JsonValue Write(const T& value) {
    if constexpr (std::is_enum_v<T> || (std::is_integral_v<T> && !std::is_same_v<T, bool>)) {
        return static_cast<std::int64_t>(value);
    } else if constexpr (kIs<T, std::optional>) {
        return value ? Write(*value) : JsonValue();
    } else if constexpr (kIs<T, std::vector>) {
        JsonValue::Items items;
        for (const typename T::value_type& item : value) items.push_back(Write(item));
        return items;
    } else if constexpr (kIs<T, std::map>) {
        JsonValue::Members members;
        for (const auto& [name, member] : value) members.emplace_back(name, Write(member));
        return members;
    } else if constexpr (!boost::describe::has_describe_members<T>::value) {
        return value;
    } else if constexpr (requires { value.OnBeforeSerialize(); }) {
        value.OnBeforeSerialize();
        return WriteFields(value);
    } else if constexpr (requires(T& record) { record.OnBeforeSerialize(); }) {
        T copy = value;
        copy.OnBeforeSerialize();
        return WriteFields(copy);
    } else {
        return WriteFields(value);
    }
}

template <class T>
void ReadRecord(const JsonValue& json, T& record, Strictness strictness, const Place& place) {
    for (const auto& [name, member] : json.members()) {
        const Place here{&place, name};
        bool known = false;
        boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
            if (name != field.name) return;
            known = true;
            Read(member, record.*field.pointer, strictness, here);
        });
        if (!known && strictness == Strictness::Strict) throw PlacedError(here, "unknown key");
    }
    if constexpr (requires { record.OnAfterDeserialize(); }) record.OnAfterDeserialize();
}

template <class T>
T ReadScalar(const JsonValue& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<T>(ReadScalar<std::underlying_type_t<T>>(json));
    } else if constexpr (std::is_integral_v<T>) {
        if (!std::in_range<T>(json.AsInteger())) throw JsonError("number out of range");
        return static_cast<T>(json.AsInteger());
    } else {
        const auto number = static_cast<T>(json.AsNumber());
        if (!std::isfinite(number)) throw JsonError("number out of range");
        return number;
    }
}

template <class T>
void Read(const JsonValue& json, T& target, Strictness strictness, const Place& place) try {
    if constexpr (std::is_same_v<T, JsonValue>) {
        target = json;
    } else if constexpr (kIs<T, std::optional>) {
        if (json.IsNull()) return target.reset();
        if (!target) target = typename T::value_type();
        Read(json, *target, strictness, place);
    } else if (json.IsNull() && strictness == Strictness::Lenient) {
        return;
    } else if constexpr (std::is_scalar_v<T>) {
        target = ReadScalar<T>(json);
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = json.AsText();
    } else if constexpr (kIs<T, std::vector>) {
        target.clear();
        for (const JsonValue& item : json.items()) {
            typename T::value_type element{};
            Read(item, element, strictness, {.parent = &place, .index = target.size()});
            target.push_back(std::move(element));
        }
    } else if constexpr (kIs<T, std::map>) {
        for (const auto& [name, member] : json.members()) Read(member, target[name], strictness, {&place, name});
    } else {
        ReadRecord(json, target, strictness, place);
    }
} catch (const PlacedError&) {
    throw;
} catch (const JsonError& error) {
    throw PlacedError(place, error.what());
}

}  // namespace json_detail

template <class T>
JsonValue ToJsonValue(const T& record) {
    return json_detail::Write(record);
}

template <class T>
std::string ToJson(const T& record) {
    return ToJsonValue(record).ToText();
}

/// Overwrites the fields of `target` that `json` names. A `JsonError` names the key, and leaves `target` as it was.
template <class T>
void ReadJson(const JsonValue& json, T& target, Strictness strictness = Strictness::Lenient) {
    T changed = target;
    json_detail::Read(json, changed, strictness, {});
    target = std::move(changed);
}

/// A fresh `T` with the fields that `text` names; nothing for an empty text or "null". Throws `JsonError`.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    std::optional<T> record;
    if (!text.empty()) json_detail::Read(JsonValue::Parse(text), record, Strictness::Lenient, {});
    return record;
}

}  // namespace engine
