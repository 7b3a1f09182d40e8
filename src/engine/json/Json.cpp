#include "engine/json/Json.h"

#include <algorithm>
#include <iterator>

namespace engine::json_detail {
namespace {

std::string PathOf(const Place& place) {
    if (!place.parent) return {};
    std::string path = PathOf(*place.parent);
    if (!place.name.data()) return path + "[" + std::to_string(place.index) + "]";
    if (!path.empty()) path += '.';
    // A zero byte would cut the message short.
    std::ranges::replace_copy(place.name, std::back_inserter(path), '\0', '?');
    return path;
}

}  // namespace

PlacedError::PlacedError(const Place& place, std::string_view complaint)
    : JsonError((place.parent ? PathOf(place) + ": " : std::string()).append(complaint)) {}

}  // namespace engine::json_detail
