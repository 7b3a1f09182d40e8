#pragma once

#include <optional>

#include "engine/core/Lasting.h"
#include "engine/core/Resources.h"
#include "foundation/tools/TypeName.h"

namespace foundation {

/// The base of a data asset that exists once.
template <class T>
class SingletonAsset {
public:
    static std::string GetPath() { return "config/" + ShortTypeName(typeid(T)); }

    /// The phone's own variant of the resource, else the common one, else an empty asset.
    static T& Instance() {
        std::optional<T>& asset = m_instance();
        if (!asset) asset = Resources::Load<T>(GetPath() + "_Android");
        if (!asset) asset = Resources::Load<T>(GetPath());
        return asset ? *asset : asset.emplace();
    }
    static void Destroy() { m_instance().reset(); }

    /// For an asset that has more to load; its user calls it.
    void Load() {}

private:
    static std::optional<T>& m_instance() { return Lasting<std::optional<T>>(); }
};

}  // namespace foundation
