/*
 * Builds popups, pages, buttons and labels from the theme's parts and checks their layout on
 * screen: what fits, what shrinks, what catches the pointer and how things appear. A window is
 * first put together on a template shelf, then cloned onto the canvas and given time to finish its
 * entrance before it is measured. The last test needs no canvas; it loads the picture files
 * themselves.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/ui/Pointer.h"
#include "foundation/i18n/I18N.h"
#include "kit/popups/UIPopAnimate.h"
#include "scenes/theme/Theme.h"
#include "tests/engine/support/Frames.h"
#include "tests/engine/support/Touches.h"

namespace scenes::theme {
namespace {

using namespace engine::test;

// Measures in screen space, so that things with different parents can be compared.
Rect BoundsOf(Node thing) {
    return thing.rect().screenBounds();
}

bool Holds(Node outer, Node inner) {
    // Both rectangles are upright, so two opposite corners inside mean that the whole is inside.
    return BoundsOf(outer).Contains(BoundsOf(inner).min) && BoundsOf(outer).Contains(BoundsOf(inner).max());
}

class ThemeTest : public testing::Test {
protected:
    /// Shows a clone, as the window manager does.
    Object& Open(const WindowParts& window) {
        // The clone is a separate tree: references returned while building point to the template,
        // so tests look up the shown parts by name.
        Object& shown = window.root.Clone(canvas);
        shown.Get<UIPopAnimate>()->PopStart();
        // Lets the entrance finish, since bounds taken during it would be those of a window still
        // in motion.
        RunSeconds(1);
        return shown;
    }

    Object& canvas = MakeCanvas();
    // Holds the window templates apart from the canvas, so that only clones are shown.
    Object& shelf = Object::CreateTemplate("shelf");
};

TEST_F(ThemeTest, APopupGrowsWithItsContentCoversTheGameAndHidesAfterItsExit) {
    // Lies under the popup to show whether the pointer can get through to the game.
    Button& behind = Pin(PrimaryButton(canvas, "behind", Plain("Play")), anchor::kBottom);
    const WindowParts popup = Popup(shelf, "Window", Plain("Title"));
    Paragraph(popup.body, "story", Plain("Short"));
    PrimaryButton(popup.footer, "btnGo", Plain("Go"));
    Object& window = Open(popup);
    const Ref<Object> panel = window.FindBelow("panel"), story = window.FindBelow("story");
    const float heightBefore = BoundsOf(panel).size.y;

    // One long word without spaces: the width is capped at kPopupBodyWidth, so the panel can only
    // make room by growing taller.
    story->Get<Text>()->SetText(std::string(120, 'W'));
    RunFrames();

    EXPECT_GT(BoundsOf(panel).size.y, heightBefore);
    EXPECT_FLOAT_EQ(BoundsOf(story).size.x, kPopupBodyWidth);
    EXPECT_TRUE(Holds(panel, story) && Holds(panel, window.FindBelow("btnGo")));
    EXPECT_FALSE(BoundsOf(story).Overlaps(BoundsOf(window.FindBelow("btnGo"))));
    EXPECT_TRUE(Pointer::Reaches(*window.FindBelow("btnClose")));
    EXPECT_FALSE(Pointer::Reaches(behind.object()));

    window.Get<UIPopAnimate>()->PopEnd();
    RunSeconds(1);
    // The exit has to release the pointer too; a popup that was merely invisible would go on
    // covering the button.
    EXPECT_TRUE(Pointer::Reaches(behind.object()));
}

TEST_F(ThemeTest, LongWordsAndLongListsPushNothingOffAPage) {
    // 200 letters with no space to wrap at, the hardest case for each part that receives them.
    const Words longWords = Plain(std::string(200, 'W'));
    const WindowParts page = Page(shelf, "Window", longWords);
    Switch(SettingRow(page.body, "row", "music", longWords), "switch");
    Object& list = ScrollColumn(page.body, "list");
    // Far more cards than fit on the page, so the column has to scroll instead of pushing the
    // footer out.
    for (int i = 0; i < 40; ++i) Heading(Card(list, "card"), "heading", longWords);
    Object& buttons = Row(page.footer, "buttons");
    SecondaryButton(buttons, "btnLeft", longWords);
    AdButton(buttons, "btnRight", longWords);
    Object& window = Open(page);

    // The scroll area is checked as a whole; its cards may well lie outside the visible part.
    for (const char* name : {"switch", "scroll", "btnLeft", "btnRight", "btnClose"}) {
        EXPECT_TRUE(Holds(window, window.FindBelow(name))) << name;
    }
    for (const Ref<Text>& text : window.GetAllBelow<Text>()) {
        EXPECT_LE(BoundsOf(text).size.x, BoundsOf(text->object().parent()).size.x) << text->object().name;
    }
}

TEST_F(ThemeTest, LabelsOfOneKindShrinkTogetherAndGrowBackTogether) {
    const WindowParts popup = Popup(shelf, "Window", {});
    Object& buttons = Row(popup.footer, "buttons");
    // Ties the two labels together, so that the smaller size needed by either is used for both.
    ShowAlike({LabelOf(SecondaryButton(buttons, "btnShort", Plain("OK"), kMediumButton)),
               LabelOf(PrimaryButton(buttons, "btnLong", Plain("Go"), kMediumButton))});
    Object& window = Open(popup);
    Text& shortLabel = LabelOf(window.FindBelow("btnShort"));
    Text& longLabel = LabelOf(window.FindBelow("btnLong"));
    // Both texts still fit here, so this is the unshrunk size that the labels must return to.
    const float fullSize = shortLabel.layout().fontSize();
    const auto sizes = [&] { return std::pair(shortLabel.layout().fontSize(), longLabel.layout().fontSize()); };

    longLabel.SetText("Keep on playing");
    RunFrames(2);
    EXPECT_LT(longLabel.layout().fontSize(), fullSize);
    EXPECT_FALSE(longLabel.Overflows());
    // Compares the short label with the long one: both halves of the expected pair are the long
    // label's size.
    EXPECT_EQ(sizes(), std::pair(longLabel.layout().fontSize(), longLabel.layout().fontSize()));

    // A hidden label no longer holds the others down, so the short one goes back to full size.
    longLabel.object().parent()->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(shortLabel.layout().fontSize(), fullSize);

    // Shown again with a short text, the label rejoins the group without shrinking it.
    longLabel.object().parent()->SetActive(true);
    longLabel.SetText("On");
    RunFrames(2);
    EXPECT_EQ(sizes(), std::pair(fullSize, fullSize));
}

TEST_F(ThemeTest, LabelsShrinkNoFurtherThanCanBeReadAndAreCutInstead) {
    const WindowParts popup = Popup(shelf, "Window", {});
    Object& buttons = Row(popup.footer, "buttons");
    ShowAlike({LabelOf(SecondaryButton(buttons, "btnShort", Plain("OK"), kMediumButton)),
               LabelOf(PrimaryButton(buttons, "btnLong", Plain("Go"), kMediumButton))});
    for (const float size : {kTypeLeast, kTypeSmall, kTypeCaption, kTypeBody, kTypeTitle}) {
        // 60 wide letters in a width of 400 are too long even at kTypeLeast, so each of the five
        // sizes has to end in a cut.
        Width(Label(popup.body, "line", Plain(std::string(60, 'W')), {.size = size}), 400);
    }
    Object& window = Open(popup);
    Text& longLabel = LabelOf(window.FindBelow("btnLong"));
    longLabel.SetText("Продолжить игру, не получая награды, и посмотреть видео позже");
    RunFrames(2);

    for (const Ref<Text>& text : window.GetAllBelow<Text>()) {
        EXPECT_GE(text->layout().fontSize(), kTypeLeast) << text->text();
        if (text->object().name == "line") EXPECT_TRUE(text->Overflows()) << text->style().fontSize;
    }
    EXPECT_TRUE(longLabel.Overflows());
    // The group still shares one size when one of its labels has reached the limit and is cut.
    EXPECT_EQ(LabelOf(window.FindBelow("btnShort")).layout().fontSize(), longLabel.layout().fontSize());
}

TEST_F(ThemeTest, TheMoneyNoticeShowsOnlyWithTheLocalServerAndFitsInEveryLanguage) {
    // Built before the switch is set, so this notice has to stay hidden.
    EXPECT_FALSE(NoRealMoneyNotice(canvas).active());

    localServerInUse = true;
    const WindowParts popup = Popup(shelf, "Window", {}, {.cash = true});
    NoRealMoneyNotice(popup.body, NoticeSize::Compact);
    const auto texts = Open(popup).GetAllBelow<Text>();
    // Must hold before the loop, which would pass without checking anything if the list were
    // empty.
    ASSERT_EQ(texts.size(), 2u);
    for (const char* language : {"EN", "ZH", "ID", "PT", "RU"}) {
        I18N::Instance().setLanguage(language);
        // The window stays open while the language changes, so its texts must follow within a
        // frame, fit, and have a glyph for each character.
        RunFrames();
        for (const Ref<Text>& text : texts) {
            EXPECT_FALSE(text->text().empty() || text->Overflows() || text->HasMissingGlyph()) << language;
        }
    }
}

TEST_F(ThemeTest, WhatSpringsUpIsSmallInTheFrameItIsShownInAndFullSizeSoonAfter) {
    Object& bubble = Hidden(Box(canvas, "bubble", {100, 100}));
    SpringUp(bubble);
    // Gives the hidden bubble a frame of its own, so that the spring has to start when it is shown
    // and not when it is added.
    RunFrames();
    // Shown by a task, after the frame's components have had their turn.
    const Task<> show = bubble.Add<Image>().After(0, [&] { bubble.SetActive(true); });
    RunFrames();
    // At full size here, the bubble would flash for one frame before springing up.
    EXPECT_LT(bubble.localScale().x, 0.2f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(bubble.localScale().x, 1);
}

TEST(PicturesTest, EveryPictureLoadsAndLeavesAMiddleBetweenItsBorders) {
    const std::filesystem::path folder = Resources::root() / "pictures";
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        // Sprites are named by their path below the folder, without the extension.
        const Sprite sprite = Sprite::Load(file.path().lexically_relative(folder).replace_extension().string());
        ASSERT_TRUE(sprite) << file;
        // Strictly less, since a stretched picture needs a middle: borders of 20 and 20 in a
        // picture 40 wide leave nothing to stretch.
        EXPECT_LT(sprite.border().left + sprite.border().right, sprite.size().x) << file;
        EXPECT_LT(sprite.border().bottom + sprite.border().top, sprite.size().y) << file;
    }
    // These names are written in code, so a renamed file would otherwise go unnoticed until the
    // orb is drawn.
    for (const OrbLook& orb : kOrbs) EXPECT_TRUE(Sprite::Load(orb.picture)) << orb.picture;
}

}  // namespace
}  // namespace scenes::theme
