/*
 * Drives the atlas, sprite and texture index components with pictures named "0", "1" and "2", and
 * reads back what the renderer or material shows. The fixture adds the pictures before it loads
 * the atlas from them. Film turns a run of frames into a string with one digit per frame, so a
 * clip's timing can be read off directly.
 */
#include <gtest/gtest.h>

#include "engine/render/MeshRenderer.h"
#include "kit/frames/BhvAtlasAnimate.h"
#include "kit/index/BhvSpriteIndex.h"
#include "kit/index/BhvTextureIndex.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Pictures.h"

namespace kit {
namespace {

using namespace engine::test;

class WorldFrames : public ::testing::Test {
protected:
    WorldFrames() {
        for (const std::string name : {"0", "1", "2"}) pictures.Add("digits/" + name, R"(width="8" height="8")");
        atlas = SpriteAtlas::Load("digits");
    }

    /// What is shown after each of `count` frames.
    std::string Film(int count) const {
        std::string film;
        for (int frame = 0; frame < count; ++frame) {
            RunFrames();
            film += renderer.sprite.name();
        }
        return film;
    }

    PictureFolder pictures;
    SpriteAtlas atlas;
    Object& object = Object::Create("object");
    SpriteRenderer& renderer = object.Add<SpriteRenderer>();
};

TEST_F(WorldFrames, AMissingFrameShowsTheDefaultOrNothing) {
    auto& frame = object.Add<BhvAtlasFrame>();
    frame.atlas = atlas;
    // A negative index shows the first sprite; one past the end clears the renderer at once,
    // before a frame has run.
    frame.SetIndex(-2);
    EXPECT_EQ(Film(1), "0");
    frame.SetIndex(7);
    EXPECT_FALSE(renderer.sprite);
    frame.defaultSprite = atlas.GetSprite("2");
    frame.SetFrameName("lost");
    EXPECT_EQ(Film(1), "2");
    EXPECT_EQ(frame.frameName(), "lost");
}

TEST_F(WorldFrames, ClipsLoopOrStopOnTheirLastFrameAndSkipNone) {
    auto& animate = object.Add<BhvAtlasAnimate>();
    animate.atlas = atlas;
    animate.MoveNextFrame();
    // The 0.199 s cover the whole clip, so at speed 2 a sprite lasts 0.199 / 6 = 0.0332 s, just
    // under two frames of 1/60 s. The film below therefore changes on frames 2, 4, 6 and 8.
    EXPECT_TRUE(animate.AddAnimation("loop", {"0", "1", "2"}, 0.199f, true));
    EXPECT_FALSE(animate.AddAnimation("loop", {"2"}, 1, false));
    animate.AddAnimation("once", {"2", "1", "0"}, 0, false);
    animate.AddAnimation("empty", {}, 1, true);
    animate.Play("empty", 1);
    animate.Play("unknown", 1);
    EXPECT_FALSE(animate.isPlaying);

    animate.Play("loop", 2);
    // Removing a clip that is playing does not interrupt it.
    animate.RemoveAnimation("loop");
    EXPECT_EQ(Film(8), "01122001");
    animate.Stop();
    EXPECT_EQ(Film(3), "111");
    animate.Play("once", 1);
    EXPECT_EQ(renderer.sprite.name(), "2");
    // A clip of no length still spends a frame on every sprite: "2" at Play, then "1", then "0",
    // which stays.
    EXPECT_EQ(Film(4), "1000");
    EXPECT_FALSE(animate.isPlaying);
    animate.ClearAll();
    animate.Play("once", 1);
    EXPECT_FALSE(animate.isPlaying);
}

TEST_F(WorldFrames, ASpriteIndexShowsOnWakingAndClamps) {
    object.SetActive(false);
    auto& index = object.Add<BhvSpriteIndex>();
    index.sprites = atlas.sprites();
    object.SetActive(true);
    EXPECT_EQ(Film(1), "0");
    index.SetIndex(10);
    EXPECT_EQ(index.index(), 2);
    // Unlike SetIndex, this call does not clamp: 3 is one past the end and leaves no sprite.
    index.UpdateFromIndex(3);
    EXPECT_FALSE(renderer.sprite);

    index.SetIndex(1);
    index.sprites.clear();
    index.SetIndex(5);
    EXPECT_EQ(Film(1), "1");
    EXPECT_EQ(index.index(), 0);
}

TEST_F(WorldFrames, ATextureIndexChangesTheSharedMaterial) {
    const Material shared = Material::Create();
    Object& wall = Object::Create("wall");
    wall.Add<MeshRenderer>().SetMaterial(shared);
    auto& index = wall.Add<BhvTextureIndex>();
    index.SetIndex(3);
    EXPECT_EQ(index.index(), -1);

    const Texture texture = atlas.GetSprite("1").texture();
    index.textures = {{}, texture};
    index.ChangeTexture();
    index.SetIndex(9);
    index.SetIndex(-1);
    // Read through the handle given to the renderer earlier, so the component must change that
    // material and not a copy.
    EXPECT_EQ(shared.texture(), texture);
}

}  // namespace
}  // namespace kit
