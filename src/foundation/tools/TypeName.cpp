/*
 * Turns a demangled type name into the text used for storage keys and asset paths.
 */
#include "foundation/tools/TypeName.h"

#include <cctype>

#include <boost/core/demangle.hpp>

#include "engine/culture/Strings.h"

namespace foundation {

std::string FullTypeName(const std::type_info& type) {
    // "foundation::GameSave::SaveData" becomes "foundation+GameSave+SaveData" and ends as
    // "GameSave+SaveData". A name without capitals keeps its last part.
    std::string name = Replace(boost::core::demangle(type.name()), "::", "+");
    // Only the names of types start with a capital.
    while (!std::isupper(static_cast<unsigned char>(name.front())) && name.find('+') != std::string::npos) {
        name.erase(0, name.find('+') + 1);
    }
    return name;
}

std::string ShortTypeName(const std::type_info& type) {
    return Split(FullTypeName(type), '+').back();
}

}  // namespace foundation
