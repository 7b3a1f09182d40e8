/*
 * Checks three ways of choosing an image's sprite: by indexed name from an atlas, by playing
 * clips, and by language. Pictures come from the button set or are made by Named, and Shown reads
 * back the name of the one on display. The language belongs to a shared instance and not to the
 * fixture, so the localisation test sets it before it builds anything.
 */
#include <set>

#include "engine/render/pictures/TextureData.h"
#include "foundation/i18n/I18N.h"
#include "kit/frames/I18NFrameIndex.h"
#include "kit/frames/UIAtlasFrame.h"
#include "kit/frames/UIFrameAnimate.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Near.h"
#include "tests/engine/support/Touches.h"

namespace kit {
namespace {

using namespace engine::test;

class UIFrames : public testing::Test {
protected:
    static std::vector<Sprite> Buttons(std::initializer_list<std::string> names) {
        std::vector<Sprite> sprites;
        for (const std::string& name : names) sprites.push_back(Sprite::Load("buttons/" + name));
        return sprites;
    }
    static Sprite Named(std::string name, int side) {
        // The data has a name and a size but no pixels, which is enough for these checks.
        auto data = std::make_shared<TextureData>();
        data->name = std::move(name);
        data->width = data->height = side;
        return Sprite(Texture(data));
    }
    std::string Shown() const { return image.sprite().name(); }

    Object& box = AddBox(MakeCanvas(), "box");
    Image& image = *box.Get<Image>();
};

TEST_F(UIFrames, AnAtlasFrameShowsWhatItsIndexNames) {
    auto& frame = box.Add<UIAtlasFrame>();
    // No atlas is set yet, and the call has to return without one.
    frame.SetRandomFrameName();
    frame.atlas = SpriteAtlas({Named("icon_1", 10), Named("icon_3", 30)});
    frame.atlasNameTemplate = "icon_*";
    frame.indexMax = 3;
    // 7 is clamped to 3, which replaces the star in the template. Similarly -4 becomes 0, and as
    // the atlas has no "icon_0" the image is left without a sprite.
    frame.SetIndex(7);
    EXPECT_EQ(Shown(), "icon_3");
    EXPECT_EQ(image.rectTransform().size(), Vector2(30));
    frame.SetIndex(-4);
    EXPECT_EQ(frame.frameName(), "icon_0");
    EXPECT_FALSE(image.sprite());

    frame.defaultSprite = Named("spare", 50);
    frame.lockedSize = true;
    // "icon_2" is not in the atlas, so the spare is shown while the index stays 2. The locked size
    // keeps the 30 instead of taking the spare's 50.
    frame.SetIndex(2);
    EXPECT_EQ(Shown(), "spare");
    EXPECT_EQ(frame.index(), 2);
    EXPECT_EQ(image.rectTransform().size(), Vector2(30));
    frame.SetFrameName("missing");
    EXPECT_EQ(frame.index(), 0);

    std::set<std::string> byIndex, byName;
    for (int i = 0; i < 50; ++i) {
        // The upper bound is excluded, so indices 1 and 2 come up. A random name is drawn from
        // what the atlas holds, which leaves out "icon_2".
        frame.SetRandomIndex(1, 3);
        byIndex.insert(frame.frameName());
        frame.SetRandomFrameName();
        byName.insert(Shown());
    }
    EXPECT_EQ(byIndex, (std::set<std::string>{"icon_1", "icon_2"}));
    EXPECT_EQ(byName, (std::set<std::string>{"icon_1", "icon_3"}));
}

TEST_F(UIFrames, AnAnimationCountsOnAcrossClipsAndSkipsNoFrame) {
    auto& animate = box.Add<UIFrameAnimate>();
    // Both calls come before any clip exists and must do nothing harmful.
    animate.SetAniIndex(0);
    animate.SetAnimation(3);
    animate.aniDataList = {{"idle", Buttons({"blue", "gold", "green"}), 0.09f},
                           {"run", Buttons({"grey", "pink", "violet", "blue"}), 0},
                           {"none", {}, 0}};
    animate.SetAnimation(-2);
    EXPECT_EQ(animate.aniName(), "idle");
    // The running count has reached 5 here, and 5 mod 3 = 2 is "green". It carries over to the
    // next clip, where 5 mod 4 = 1 gives "pink".
    RunSeconds(0.55);
    EXPECT_EQ(Shown(), "green");

    animate.SetAniName("run");
    EXPECT_EQ(animate.aniIndex(), 1);
    EXPECT_EQ(Shown(), "pink");
    // An unknown name leaves "run" playing. Its interval of 0 advances one picture a frame, so 6
    // mod 4 = 2 shows "violet".
    animate.SetAnimation("unknown");
    RunFrames();
    EXPECT_EQ(Shown(), "violet");
    // An index past the end leads to the empty last clip, so the picture stays; "run" would have
    // moved on.
    animate.SetAniIndex(9);
    RunFrames(3);
    EXPECT_EQ(Shown(), "violet");
}

TEST_F(UIFrames, LocalisedFramesFollowTheLanguageEvenWhileHidden) {
    I18N::Instance().setLanguage(LanguageCode::ZH);
    auto& frames = box.Add<UIFrameIndex>();
    frames.sprites = Buttons({"grey"});
    box.Add<I18NFrameIndex>(std::vector<I18NFrames>{{LanguageCode::EN, Buttons({"blue"})},
                                                    {LanguageCode::ZH, Buttons({"gold"})},
                                                    {LanguageCode::EN, Buttons({"pink"})}});
    frames.SetIndex(0);
    const auto copy = box.Clone().Get<UIFrameIndex>();
    box.SetActive(false);
    // The hidden object gets its new list at once, but the image keeps "gold" until an index is
    // set. English is listed twice and the first entry wins.
    I18N::Instance().setLanguage(LanguageCode::EN);
    EXPECT_EQ(Shown(), "gold");
    frames.SetIndex(0);
    EXPECT_EQ(Shown(), "blue");
    // Russian has no entry, so the original sprites return. The clone was made while "gold" was in
    // place and still knows the original "grey".
    I18N::Instance().setLanguage(LanguageCode::RU);
    EXPECT_EQ(frames.sprites, Buttons({"grey"}));
    EXPECT_EQ(copy->sprites, Buttons({"grey"}));

    copy->object().Get<I18NFrameIndex>()->DestroyNow();
    // With no languages listed the component leaves the sprites alone, and "green" is not applied.
    copy->object().Add<I18NFrameIndex>(std::vector<I18NFrames>{}, Buttons({"green"}));
    I18N::Instance().setLanguage(LanguageCode::EN);
    EXPECT_EQ(copy->sprites, Buttons({"grey"}));
}

}  // namespace
}  // namespace kit
