#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/culture/Culture.h"
#include "engine/store/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18N.h"
#include "foundation/i18n/I18NNode.h"
#include "foundation/i18n/I18NText.h"
#include "foundation/i18n/I18NTextMesh.h"
#include "tests/engine/support/Frames.h"

namespace foundation {
namespace {

using namespace engine::test;
using enum LanguageCode;

class Localisation : public testing::Test {
protected:
    Localisation() {
        Culture::SetCurrent("en");
        Application::developmentBuild = false;
    }

    /// Starts afresh from `config`, as a launch does.
    I18N& Launch() {
        Resources::Register<I18nConfig>(I18N::kConfigPath, [config = config] { return config; });
        if (const auto old = Object::Find("[I18N]")) old->DestroyNow();
        return I18N::Instance();
    }
    /// A hidden object, to be set up before its components are enabled.
    static Object& Unborn() {
        Object& object = Object::Create("label");
        object.SetActive(false);
        return object;
    }

    LogCapture log;
    I18nConfig config{.langWordFile = TextAsset{"words",
                                                "key,EN,note,FR\n"
                                                "notes,ignored\n"
                                                "ok,OK,,Oui\n"
                                                "ok,second row\n"
                                                "blank,Blank,,\n"
                                                "short,Short\n"
                                                "^help,replaced\n"
                                                "hi,Hi\\n{0},,Salut {0}"},
                      .langSectionFile = TextAsset{"sections", "^help\r\nEN\tLong text\tnote\rXX\tlost\n\nFR\t\nFR"},
                      .textFiles = {{"items", "id,key,title,title,price\n,,EN,FR,\n7,plum,Plum,Prune,3\n7,,Twin"}},
                      .langSave = true};
};

TEST_F(Localisation, ChoosesTheFirstLanguage) {
    const struct {
        const char* device;
        const char* stored;
        bool langSave, keepDebugLanguage;
        LanguageCode language;
    } cases[] = {
        {"fr-CA", nullptr, true, false, FR}, {"it", nullptr, true, false, EN}, {"zh-CN", nullptr, true, false, ZH},
        {"zh-HK", nullptr, true, false, TW}, {"ru", "DE", true, false, DE},    {"ru", "DE", false, false, RU},
        {"ru", "de", true, false, EN},       {"ru", "DE", true, true, KO},
    };
    config.defaultLang = KO;
    for (const auto& c : cases) {
        Culture::SetCurrent(c.device);
        Preferences::DeleteAll();
        if (c.stored) Preferences::SetText("game_language", c.stored);
        config.langSave = c.langSave;
        config.keepDebugLanguage = c.keepDebugLanguage;
        EXPECT_EQ(Launch().gameLang(), c.language) << &c - cases;
        EXPECT_EQ(Preferences::GetText("game_language"), LanguageName(c.language));
    }
}

TEST_F(Localisation, FallsBackToEnglishAndThenToTheDefault) {
    Launch().setLanguage("FR");
    const std::pair<const char*, const char*> cases[] = {
        {"ok", "Oui"},          {"blank", ""}, {"short", "Short"},     {"notes", "x"},
        {"^help", "Long text"}, {"", ""},      {"items.7.price", "x"}, {"items.plum.title", "Prune"}};
    for (const auto& [key, text] : cases) EXPECT_EQ(I18N::GetValue(key, "x"), text) << key;
    EXPECT_FALSE(I18N::HasKey("short"));

    I18N::Instance().setLanguage(AR);
    EXPECT_EQ(I18N::GetValue("ok"), "OK");
    EXPECT_EQ(I18N::GetValue("hi", {"Ann"}, ""), "Hi\nAnn");
    EXPECT_EQ(I18N::GetValue("items", 7, "title", "x"), "Plum");
    EXPECT_EQ(I18N::GetValue("items", "pear", "title", "x"), "x");
    EXPECT_THROW(I18N::Instance().setLanguage("fr"), std::invalid_argument);
}

TEST_F(Localisation, ALanguageThatCannotBeSetGivesWayToEnglish) {
    Culture::SetCurrent("fr-CA");
    std::vector<LanguageCode> heard;
    const int listener = I18N::OnLanguageChanged.Listen([&](LanguageCode language) {
        heard.push_back(language);
        if (language == FR) throw std::runtime_error("no font for it");
    });
    EXPECT_EQ(Launch().gameLang(), EN);
    I18N::OnLanguageChanged.Remove(listener);
    EXPECT_EQ(heard, (std::vector{FR, EN}));
    EXPECT_EQ(Preferences::GetText("game_language"), "EN");
    EXPECT_EQ(I18N::GetValue("ok"), "OK");
}

TEST_F(Localisation, ADevelopmentBuildShowsMistakes) {
    Application::developmentBuild = true;
    Launch();
    EXPECT_EQ(I18N::GetValue("lost", "x"), "#<color=red>lost</color>");
    EXPECT_TRUE(log.Contains("lostis not find, use default:x"));
    EXPECT_TRUE(log.Contains("items.7.title 重复添加"));
}

TEST_F(Localisation, WithoutAWordFileItStaysEnglish) {
    config.langWordFile.reset();
    Launch().setLanguage(FR);
    EXPECT_EQ(I18N::Instance().gameLang(), EN);
    EXPECT_TRUE(log.Contains("Language FR not recognized! Using default language."));
    EXPECT_EQ(I18N::GetValue("ok"), "");
}

TEST_F(Localisation, ATextAndItsCloneFollowTheLanguageEvenWhileHidden) {
    Launch();
    Object& label = Unborn();
    const Text& text = label.Add<Text>("$hi");
    label.Add<I18NText>()._params = {"Ann"};
    label.SetActive(true);
    EXPECT_EQ(text.text(), "Hi\nAnn");
    const Object& copy = label.Clone();
    label.SetActive(false);
    I18N::Instance().setLanguage(FR);
    EXPECT_EQ(text.text(), "Salut Ann");
    EXPECT_EQ(copy.Get<Text>()->text(), "Salut Ann");

    label.Get<I18NText>()->_params = {"Bo"};
    label.Get<I18NText>()->updateTranslation();
    EXPECT_EQ(text.text(), "Salut Bo");
}

TEST_F(Localisation, ATextFindsItsKey) {
    Launch();
    const std::tuple<const char*, const char*, bool, const char*> cases[] = {{"ok", "", false, "OK"},
                                                                             {"$ok", " short ", false, "Short"},
                                                                             {"$lost", "", false, ""},
                                                                             {"$ok", "", true, "$ok"}};
    for (const auto& [content, customKey, onlyChangeFont, shown] : cases) {
        Object& label = Unborn();
        auto& localised = label.Add<I18NText>();
        localised._customKey = customKey;
        localised._onlyChangeFont = onlyChangeFont;
        const Text& text = label.Add<Text>(content);
        label.SetActive(true);
        EXPECT_EQ(text.text(), shown);
    }
    Object::Create("bare").Add<I18NText>();
    EXPECT_TRUE(log.Contains("bare (I18NText): Text component was not found!"));
}

TEST_F(Localisation, FontSettingsComeAndGoWithTheLanguage) {
    config.customFonts = {{.lang = FR,
                           .customFontSizeOffset = true,
                           .fontSizeOffsetPercent = 15,
                           .fontMaxSizeOffset = true,
                           .customAlignment = true,
                           .alignment = TextAlignment::Left}};
    I18N& i18n = Launch();
    const TextStyle right{.fontSize = 30, .alignment = TextAnchor::MiddleRight, .maxFontSize = 40};
    const TextStyle centred{.alignment = TextAnchor::UpperCenter};
    Object& root = Unborn();
    const auto addText = [&](const TextStyle& style) -> const Text& {
        root.AddChild("text").Add<I18NText>();
        return root.children().back()->Add<Text>("ok", style);
    };
    const Text &side = addText(right), &middle = addText(centred), &own = addText(right);
    own.object().Get<I18NText>()->_dontOverwrite = true;
    own.object().Get<I18NText>()->_fonts = {{.lang = FR, .customFontStyle = true, .fontStyle = FontStyle::Italic}};
    const TextMesh& mesh = root.Add<TextMesh>("ok", TextStyle{.alignment = TextAnchor::UpperCenter, .maxFontSize = 40});
    root.Add<I18NTextMesh>();
    root.SetActive(true);

    i18n.setLanguage(FR);
    EXPECT_EQ(side.style(), (TextStyle{.fontSize = 34, .alignment = TextAnchor::MiddleLeft, .maxFontSize = 46}));
    EXPECT_EQ(middle.alignment(), TextAnchor::UpperCenter);
    EXPECT_EQ(mesh.alignment(), TextAnchor::UpperCenter);
    EXPECT_EQ(mesh.lineAlignment(), TextAlignment::Left);
    EXPECT_EQ(mesh.style().maxFontSize, 40);
    EXPECT_EQ(mesh.text(), "Oui");
    EXPECT_EQ(own.fontSize(), 30);
    EXPECT_EQ(own.fontStyle(), FontStyle::Italic);

    own.object().Get<I18NText>()->DestroyNow();
    i18n.setLanguage(EN);
    EXPECT_EQ(side.style(), right);
    EXPECT_EQ(own.style(), right);
    EXPECT_FALSE(mesh.lineAlignment());
    EXPECT_EQ(own.text(), "Oui");
}

TEST_F(Localisation, ANodeShowsTheChildOfTheLanguage) {
    Launch();
    Object& node = Object::Create("node");
    const Object &english = node.AddChild("En"), &russian = node.AddChild("RU");
    node.Add<I18NNode>();
    for (const LanguageCode language : {EN, RU, FR}) {
        if (language != EN) I18N::Instance().setLanguage(language);
        EXPECT_EQ(english.active(), language == EN);
        EXPECT_EQ(russian.active(), language == RU);
    }
}

}  // namespace
}  // namespace foundation
