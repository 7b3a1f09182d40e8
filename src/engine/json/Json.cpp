#include "engine/json/Json.h"

namespace engine::json_detail {
namespace {

std::string PathOf(const Place& place) {
    if (!place.parent) return {};
    std::string path = PathOf(*place.parent);
    if (!place.name.data()) return path + "[" + std::to_string(place.index) + "]";
    if (!path.empty()) path += '.';
    return path.append(place.name);
}

}  // namespace

PlacedError::PlacedError(const Place& place, std::string_view complaint)
    : JsonError((place.parent ? PathOf(place) + ": " : std::string()).append(complaint)) {}

}  // namespace engine::json_detail
