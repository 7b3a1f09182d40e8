#pragma once

#include <fstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/store/TempFolder.h"

namespace engine::test {

/// An empty folder takes the place of the shipped assets for as long as this lives.
class AssetFolder {
public:
    AssetFolder() { Resources::SetRoot(folder_.path()); }
    ~AssetFolder() { Resources::SetRoot(shipped_); }
    AssetFolder(const AssetFolder&) = delete;
    AssetFolder& operator=(const AssetFolder&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    std::filesystem::path shipped_ = Resources::root();
    TempFolder folder_;
};

/// Takes the place of the shipped pictures. All must be added before the first is loaded or drawn.
class PictureFolder {
public:
    void Add(const std::string& path, const std::string& attributes, const std::string& body = "") const {
        const auto file = folder_.path() / "pictures" / (path + ".svg");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<svg " << attributes << ">" << body << "</svg>";
    }

private:
    AssetFolder folder_;
};

/// A flat camera that shows a world unit as 100 pixels, and the world's origin at the screen's lower left.
inline Camera& AddPixelCamera() {
    Object& object = Object::Create("Camera");
    object.SetPosition({5.4f, 9.6f, -10});
    Camera& camera = object.Add<Camera>();
    camera.orthographicSize = 9.6f;
    return camera;
}

}  // namespace engine::test
