/*
 * Checks the lifetimes of four kinds of singleton: a plain object, a component that outlives
 * scenes, one that belongs to its scene, and an asset loaded from registered resources. Each is
 * made when first asked for and made anew if asked for after it is gone. The Ref handles turn
 * false once their component is destroyed, which is how the tests see the end of a lifetime.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "foundation/singletons/Singleton.h"
#include "foundation/singletons/SingletonAsset.h"
#include "foundation/singletons/SingletonComponent.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;

struct Plain : Singleton<Plain> {
    int value = 0;
};
struct Resident : SingletonComponent<Resident> {};
struct Guest : SceneSingletonComponent<Guest> {};
struct Tuning : SingletonAsset<Tuning> {
    int value = 0;
};

TEST(Singleton, IsOneUntilDestroyed) {
    Plain::Instance().value = 3;
    EXPECT_EQ(Plain::Instance().value, 3);
    Plain::Destroy();
    EXPECT_EQ(Plain::Instance().value, 0);
}

TEST(Singleton, OnlyTheResidentComponentOutlivesASceneAndItGoesAtQuit) {
    const Ref resident = Resident::Instance();
    const Ref guest = Guest::Instance();
    EXPECT_EQ(resident->object().name, "[Resident]");

    Scenes::Register("Next", [](Object&) {});
    Scenes::Load("Next");
    RunFrames(3);
    EXPECT_EQ(Resident::Instance().self(), resident);
    EXPECT_FALSE(guest);
    EXPECT_EQ(Guest::Instance().object().name, "[Guest]");

    Application::AnnounceQuit();
    RunFrames();
    EXPECT_FALSE(resident);
    EXPECT_TRUE(Object::Find("[Guest]"));
    // Asking again after the quit announcement still creates a new component, and its object is
    // again kept across scenes.
    EXPECT_TRUE(Resident::Instance().object().keptAcrossScenes());
}

TEST(Singleton, AnAssetPrefersThePhonesVariant) {
    EXPECT_EQ(Tuning::Instance().value, 0);
    for (const auto& [path, value] : {std::pair{"config/Tuning", 1}, {"config/Tuning_Android", 2}}) {
        Resources::Register<Tuning>(path, [value] { return Tuning{.value = value}; });
        // Registering a path does not touch the asset already in use, so its value stays one
        // behind until Destroy forces a reload. On the second pass both paths are registered and
        // the Android one wins, giving 2.
        EXPECT_EQ(Tuning::Instance().value, value - 1);
        Tuning::Destroy();
        EXPECT_EQ(Tuning::Instance().value, value);
    }
}

}  // namespace
}  // namespace foundation
