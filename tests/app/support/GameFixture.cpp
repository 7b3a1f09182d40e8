#include "tests/app/support/GameFixture.h"

#include <sstream>

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/store/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Overlay.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/i18n/I18NText.h"

namespace app {
namespace {

/// The least size of the letters that a player reads, in the virtual screen's pixels: 12 of a picture 540 wide.
constexpr float kLeastReadableSize = Screen::kWidth * 12.0f / 540;

/// A rectangle of an object's own space, as it lies on the screen.
Rect OnScreen(const Object& object, const Rect& own) {
    const Affine& world = object.toWorld();
    const Vector2 extent = glm::abs(Vector2(world.x) * own.size.x) + glm::abs(Vector2(world.y) * own.size.y);
    return {Vector2(world.Point({own.center(), 0})) - extent / 2.0f, extent};
}

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max());
}

/// Where a text's letters lie on the screen, without the room between its lines.
std::optional<Rect> InkOf(const Text& text) {
    std::optional<Rect> ink;
    for (const TextLine& line : text.layout().lines()) {
        if (line.begin == line.end) continue;
        const Rect box = OnScreen(text.object(), line.box);
        const Vector2 inset{2, box.size.y * 0.2f};
        const Rect letters{box.min + inset, box.size - inset * 2.0f};
        ink = ink ? Rect::Between(glm::min(ink->min, letters.min), glm::max(ink->max(), letters.max())) : letters;
    }
    return ink;
}

/// Whether an image is as solid as its colour over all of its rectangle: a plain colour, a frame such as a panel, or a
/// backdrop that takes the pointer, such as a page's sky. Glows and rays fade out towards their edges.
bool IsSolid(const Image& image) {
    return !image.sprite() || image.type() == ImageType::Sliced || image.raycastTarget;
}

/// What share of the graphic at `index` shows through the solid images drawn over all of `area`.
float ShowsThrough(std::span<const PlacedGraphic> graphics, std::size_t index, const Rect& area) {
    float share = 1;
    for (const PlacedGraphic& above : graphics.subspan(index + 1)) {
        const auto* veil = dynamic_cast<const Image*>(above.graphic);
        if (!veil || !above.visible() || !IsSolid(*veil)) continue;
        if (!Encloses(veil->rectTransform().screenBounds(), area)) continue;
        share *= 1 - veil->alpha() * above.surroundings->opacity;
    }
    return share;
}

/// Controls that pass over everything: the debug handle, which is dragged anywhere, and the flying treasure box.
bool Passes(const Object& control) {
    return control.name == "btnTest" || control.name == "flyRbBtn";
}

/// The control drawn over a part of the text at `index`, unless one hides all of it or the text is part of it.
Ref<Object> CoverOf(std::span<const PlacedGraphic> graphics, std::size_t index, const Rect& ink) {
    const Object& text = graphics[index].graphic->object();
    Ref<Object> cover;
    for (const PlacedGraphic& above : graphics.subspan(index + 1)) {
        const Ref<Selectable> control = above.graphic->object().GetAbove<Selectable>();
        if (!control || !above.visible() || text.IsBelow(control->object()) || Passes(control->object())) continue;
        const Rect bounds = above.graphic->rectTransform().screenBounds();
        if (Encloses(bounds, ink)) return nullptr;
        if (!cover && bounds.Overlaps(ink)) cover = control->object();
    }
    return cover;
}

}  // namespace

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
    const std::span<const PlacedGraphic> graphics = Overlay::graphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(graphics[i].graphic);
        if (!text) continue;
        const bool wordless = text->object().Get<I18NText>() && text->text().empty();
        if (wordless || text->HasMissingGlyph() || text->Overflows()) {
            faults.push_back(text->object().name + ": " + text->text());
        }
        const std::optional<Rect> ink = InkOf(*text);
        if (!ink || !graphics[i].visible() || ShowsThrough(graphics, i, *ink) <= kPastReading) continue;
        if (const float size = LaidOutSize(*text); size < kLeastReadableSize) {
            faults.push_back(fmt::format("{}: {} is {:.1f} px high", text->object().name, text->text(), size));
        }
        if (const Ref<Object> cover = CoverOf(graphics, i, *ink)) {
            faults.push_back(text->object().name + ": " + text->text() + " is covered by " + cover->name);
        }
    }
    return faults;
}

std::vector<std::string> GameFixture::ReadableTextsIn(std::string_view window) {
    const Object& root = At(window);
    std::vector<std::string> readable;
    const std::span<const PlacedGraphic> graphics = Overlay::graphics();
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        const auto* text = dynamic_cast<const Text*>(graphics[i].graphic);
        if (!text || !text->object().IsBelow(root) || !graphics[i].visible()) continue;
        const std::optional<Rect> ink = InkOf(*text);
        if (ink && ShowsThrough(graphics, i, *ink) > kPastReading) readable.push_back(text->ShownText());
    }
    return readable;
}

std::vector<std::string> GameFixture::TextsUnderConfettiIn(std::string_view window) {
    const Object& root = At(window);
    const Object& confetti = At(std::string(window) + "/confetti");
    const std::span<const PlacedGraphic> graphics = Overlay::graphics();
    const auto drawn = std::ranges::find_if(graphics, [&](const PlacedGraphic& each) {
        return each.graphic->object().IsBelow(confetti) || &each.graphic->object() == &confetti;
    });
    if (drawn == graphics.end()) throw std::runtime_error(std::string(window) + " draws no confetti");
    std::vector<std::string> under;
    for (const PlacedGraphic& each : std::span(graphics.begin(), drawn)) {
        const auto* text = dynamic_cast<const Text*>(each.graphic);
        if (text && text->object().IsBelow(root) && each.visible()) under.push_back(text->ShownText());
    }
    return under;
}

int GameFixture::TimesPlayed(std::string_view sound) {
    return static_cast<int>(std::ranges::count(driver().sounds(), sound));
}

}  // namespace app
