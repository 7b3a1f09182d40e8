// `JsonValue` to and from text. This is the only file that pays for parsing the JSON library.
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json/JsonValue.h"

namespace engine {
namespace {

/// Values are copied and destroyed by recursion, so a sender must not choose the depth.
constexpr int kMaxDepth = 64;

/// Builds values from the parser's events. Members are only appended, so a huge object costs no more than its size.
class Builder {
public:
    using Library = nlohmann::json;

    JsonValue result;

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                                  : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }
    bool binary(Library::binary_t&) { return false; }
    bool start_object(std::size_t) { return Open(true); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        open_.back().members.emplace_back(std::move(name), JsonValue());
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const Library::exception&) {
        // The library's own message quotes the text, which may hold a secret.
        throw JsonError("not valid JSON at byte " + std::to_string(position));
    }

private:
    struct Container {
        bool isObject = false;
        JsonValue::Members members;
        JsonValue::Items items;
    };

    bool Add(JsonValue value) {
        if (open_.empty()) {
            result = std::move(value);
        } else if (open_.back().isObject) {
            open_.back().members.back().second = std::move(value);
        } else {
            open_.back().items.push_back(std::move(value));
        }
        return true;
    }

    bool Open(bool isObject) {
        if (open_.size() >= kMaxDepth) throw JsonError("JSON is nested too deeply");
        open_.push_back({.isObject = isObject});
        return true;
    }

    bool Close() {
        Container done = std::move(open_.back());
        open_.pop_back();
        return Add(done.isObject ? JsonValue(std::move(done.members)) : JsonValue(std::move(done.items)));
    }

    std::vector<Container> open_;
};

nlohmann::ordered_json ToLibrary(const JsonValue& value) {
    if (value.IsBool()) return value.AsBool();
    if (value.IsInteger()) return value.AsInteger();
    if (value.IsNumber()) return value.AsNumber();
    if (value.IsText()) return value.AsText();
    if (value.IsList()) {
        auto list = nlohmann::ordered_json::array();
        for (const JsonValue& item : value.items()) list.push_back(ToLibrary(item));
        return list;
    }
    if (value.IsObject()) {
        nlohmann::ordered_json::object_t object;
        object.reserve(value.members().size());
        for (const auto& [name, member] : value.members()) object.emplace_back(name, ToLibrary(member));
        return object;
    }
    return nullptr;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text) {
    Builder builder;
    Builder::Library::sax_parse(text, &builder);
    return std::move(builder.result);
}

std::string JsonValue::ToText() const {
    return ToLibrary(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
