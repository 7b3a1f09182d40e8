#pragma once

#include "foundation/singletons/SingletonComponent.h"
#include "framework/Floor.h"

namespace framework {

/// The resource folders set aside for pictures, their templates, wallpapers and previews.
class ResourcesManager : public SingletonComponent<ResourcesManager> {
public:
    static constexpr const char* SPRITE_LOAD_PATH = "atlas/pic";
    static constexpr const char* TEMPLATE_LOAD_PATH = "prefabs/pic";
    static constexpr const char* PAPER_LOAD_PATH = "bg/bg";
    static constexpr const char* PREVIEW_PATH = "preview";
};

}  // namespace framework
