/*
 * Changes scenes in two steps: Load only records a request, and a later Step builds the scene
 * under an inactive root, then swaps it in once allowActivation permits. The shared Stage holds
 * one pending load, so a newer request discards an unfinished one, whose done flag then stays
 * false. Scenes are only appended, so an index stays valid.
 */
#include "engine/core/Scenes.h"

#include "engine/core/Lasting.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct Scene {
    std::string name;
    Scenes::Builder build;
};

struct Stage {
    std::vector<Scene> scenes;
    int active = -1;
    std::shared_ptr<SceneLoad> load;
    int loadIndex = -1;
    Ref<Object> loadRoot;
};

void Build(Stage& stage) {
    const Scene& scene = stage.scenes[stage.loadIndex];
    stage.loadRoot = Object::Create(scene.name);
    stage.loadRoot->SetActive(false);
    Errors::Guard([&] { scene.build(*stage.loadRoot); });
}

void Activate(Stage& stage) {
    // Both leave the stage first, so a Load made while old objects are being destroyed becomes a
    // new request and does not destroy this root.
    const auto load = std::exchange(stage.load, nullptr);
    const Ref<Object> root = std::exchange(stage.loadRoot, {});
    stage.active = stage.loadIndex;
    const auto roots = Object::roots();
    // Works on a copy, because destroying objects changes the list of roots; a Ref that has become
    // null meanwhile is skipped.
    for (const auto& old : std::vector<Ref<Object>>(roots.begin(), roots.end())) {
        if (old && old != root && !old->keptAcrossScenes()) old->DestroyNow();
    }
    load->done = true;
    root->SetActive(true);
}

}  // namespace

void Scenes::Register(std::string name, Builder build) {
    Lasting<Stage>().scenes.push_back({std::move(name), std::move(build)});
}

std::shared_ptr<SceneLoad> Scenes::Load(std::string_view name) {
    auto& stage = Lasting<Stage>();
    const auto found = std::ranges::find(stage.scenes, name, &Scene::name);
    if (found == stage.scenes.end()) {
        Log::Error("There is no scene named {}", name);
        return nullptr;
    }
    return Load(static_cast<int>(found - stage.scenes.begin()));
}

std::shared_ptr<SceneLoad> Scenes::Load(int index) {
    auto& stage = Lasting<Stage>();
    if (index < 0 || index >= std::ssize(stage.scenes)) {
        Log::Error("There is no scene number {}", index);
        return nullptr;
    }
    if (const auto abandoned = std::exchange(stage.loadRoot, {})) abandoned->Destroy();
    stage.loadIndex = index;
    stage.load = std::make_shared<SceneLoad>(SceneLoad{.name = stage.scenes[index].name});
    return stage.load;
}

std::string_view Scenes::activeName() {
    const auto& stage = Lasting<Stage>();
    return stage.active < 0 ? std::string_view() : stage.scenes[stage.active].name;
}

int Scenes::activeIndex() {
    return Lasting<Stage>().active;
}

void Scenes::Step() {
    auto& stage = Lasting<Stage>();
    if (!stage.load) return;
    if (!stage.loadRoot) Build(stage);
    // While activation is withheld, the finished root stays inactive and is not built again.
    if (stage.load->allowActivation) Activate(stage);
}

}  // namespace engine
