#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// A scene on its way in. It is built when the next frame begins, and takes the old one's place when it may.
struct SceneLoad {
    std::string name;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes of the program. A change of scene destroys every root object that is not kept across scenes.
class Scenes {
public:
    /// Fills `root`, which is named after the scene and stays inactive until the builder is done.
    using Builder = std::function<void(Object& root)>;

    /// A scene's index is its place in the order of registration.
    static void Register(std::string name, Builder build);

    /// Replaces any load still under way. An unknown scene is logged, and gives null.
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    static std::shared_ptr<SceneLoad> Load(int index);

    /// Empty, and -1, before the first scene.
    static std::string_view activeName();
    static int activeIndex();

    static void Step();
};

}  // namespace engine
