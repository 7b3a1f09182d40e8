#pragma once

#include <string>
#include <typeinfo>

#include "foundation/Floor.h"

namespace foundation {

/// The name with the types that it is nested in, "GameSave+SaveData". Namespaces are left out, so that moving a
/// record's code never changes the key that it is saved under.
std::string FullTypeName(const std::type_info& type);
/// The name alone, "SaveData".
std::string ShortTypeName(const std::type_info& type);

}  // namespace foundation
