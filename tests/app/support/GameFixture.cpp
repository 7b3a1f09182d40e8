#include "tests/app/support/GameFixture.h"

#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/Files.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18NText.h"

namespace app {

GameFixture::~GameFixture() {
    playtest.reset();
    EXPECT_THAT(Errors::caught(), testing::IsEmpty());
}

void GameFixture::Launch(std::string_view settings) {
    options.settings = folder.path() / "settings.json";
    ASSERT_TRUE(ReplaceFile(*options.settings, settings));
    playtest.emplace(options);
}

void GameFixture::LaunchToBoard(std::string_view settings) {
    Launch(settings);
    Play("until UIGameMain; wait 0.5");
}

void GameFixture::InEarlierLaunch(const std::function<void()>& launch) {
    const auto runAndQuit = [&] {
        launch();
        playtest.reset();
        std::_Exit(HasFailure() || !Errors::caught().empty());
    };
    ASSERT_EXIT(runAndQuit(), testing::ExitedWithCode(0), "");
}

void GameFixture::Play(std::string script) {
    std::ranges::replace(script, ';', '\n');
    std::istringstream lines(script);
    std::ostringstream unread;
    playtest->RunScript(lines, unread);
}

void GameFixture::LoseGame() {
    // Neighbouring levels differ, so that few of them merge.
    for (int ball = 0; ball < 60; ++ball) {
        const int row = ball / 5;
        playtest->player().Place(10 + ball % 40, {-2.0f + ball % 5 + 0.05f * (row % 2), -2.6f + row * 1.2f});
    }
    Play("until UIGameOver 30; wait 0.6");
}

Object& GameFixture::At(std::string_view path) {
    const Ref<Object> found = FindByPath(path);
    if (!found) throw PlaytestError(std::string(path) + " is not shown");
    return *found;
}

std::vector<std::string> GameFixture::TextFaults() {
    std::vector<std::string> faults;
    for (const PlacedGraphic& placed : Overlay::graphics()) {
        const auto* text = dynamic_cast<const Text*>(placed.graphic);
        if (!text) continue;
        const bool wordless = text->object().Get<I18NText>() && text->text().empty();
        if (wordless || text->HasMissingGlyph() || text->Overflows()) {
            faults.push_back(text->object().name + ": " + text->text());
        }
    }
    return faults;
}

int GameFixture::TimesPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count(driver().sounds(), sound));
}

}  // namespace app
