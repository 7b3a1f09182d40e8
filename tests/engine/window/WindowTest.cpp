/*
 * Feeds SDL events to the window code and checks what reaches the input and the application:
 * touches in the virtual screen's pixels, typed text, shortcuts, pauses and the wish to quit.
 * Other tests check the size a window opens at, work in a second GL context and the error raised
 * without a display. The event tests need no window, as they hand events straight to an EventFeed.
 * The later ones use SDL's offscreen driver or a hidden window.
 */
#include <cstdlib>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Lasting.h"
#include "engine/input/Input.h"
#include "engine/window/EventFeed.h"
#include "engine/window/GlWindow.h"
#include "engine/window/Keyboard.h"
#include "engine/window/Letterbox.h"
#include "engine/window/Window.h"
#include "tests/engine/support/Listening.h"

namespace engine {
namespace {

/// Shows the screen at half its size, between bars of 100.
constexpr Vector2 kWindowSize{740, 960};

SDL_Event WindowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

TEST(Window, MouseAndFingersArriveInTheVirtualScreensPixels) {
    EventFeed feed;
    // A press of the right button must not count as a touch.
    feed.Take({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}}, kWindowSize);
    EXPECT_TRUE(Input::touches().empty());
    feed.Take(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .state = SDL_PRESSED, .x = 370, .y = 240}},
        kWindowSize);
    // Take off the bar, then double: (370 - 100) * 2 = 540. The window's y runs down and the
    // screen's runs up, so (960 - 240) * 2 = 1440.
    EXPECT_EQ(Input::pointer().position, Vector2(540, 1440));
    EXPECT_EQ(ScreenToWindow({540, 1440}, kWindowSize), Vector2(370, 240));
    // Holding the button and moving is how the orb is aimed; letting go drops it.
    feed.Take({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 480}}, kWindowSize);
    EXPECT_TRUE(Input::pointer().down);
    EXPECT_EQ(Input::pointer().position, Vector2(0, 960));
    EXPECT_EQ(Input::pointer().delta, Vector2(-540, -480));
    feed.Take(
        {.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .state = SDL_RELEASED, .x = 640, .y = 0}},
        kWindowSize);
    EXPECT_TRUE(Input::pointer().released);
    EXPECT_EQ(Input::pointer().position, Vector2(1080, 1920));
    // The precise value keeps the half notch, which a whole number would lose.
    feed.Take({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -1.5f}}, kWindowSize);
    EXPECT_EQ(Input::wheel(), -1.5f);

    // SDL gives a finger's place as a fraction of the window, bars included: 0.5 of 740 is 370,
    // which is 540 on the screen.
    const auto finger = [&](Uint32 type, SDL_FingerID id, float y) {
        feed.Take({.tfinger = {.type = type, .fingerId = id, .x = 0.5f, .y = y}}, kWindowSize);
    };
    // Both ids would become 0 if cut to 32 bits, and the two fingers could not be told apart.
    finger(SDL_FINGERDOWN, 1LL << 40, 0);
    finger(SDL_FINGERDOWN, 1LL << 41, 0);
    finger(SDL_FINGERUP, 1LL << 40, 1);
    finger(SDL_FINGERMOTION, 1LL << 41, 0.5f);
    // No frame has ended, so the mouse and the lifted finger are still in the list, in the order
    // in which they came.
    ASSERT_EQ(Input::touches().size(), 3u);
    EXPECT_TRUE(Input::touches()[1].released);
    EXPECT_TRUE(Input::touches()[2].down);
    EXPECT_EQ(Input::touches()[2].position, Vector2(540, 960));
}

TEST(Window, LettersAreTextAndShortcutsOnlyWithControl) {
    EventFeed feed;
    // Without Control this press leaves no key behind, as the letter itself arrives as text input.
    feed.Take({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v}}}, kWindowSize);
    feed.Take({.edit = {.type = SDL_TEXTEDITING, .text = "li"}}, kWindowSize);
    EXPECT_EQ(Input::composition(), "li");
    feed.Take({.text = {.type = SDL_TEXTINPUT, .text = "李"}}, kWindowSize);
    feed.Take({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_v, .mod = KMOD_LCTRL}}}, kWindowSize);

    ASSERT_EQ(Input::keys().size(), 2u);
    EXPECT_EQ(Input::keys()[0].text, "李");
    EXPECT_EQ(Input::keys()[1].key, Key::Paste);
    // The committed text has also ended the composition.
    EXPECT_EQ(Input::composition(), "");
}

TEST(Window, OpensAtASizeThatFitsTheDisplay) {
    struct Case {
        std::optional<glm::ivec2> asked;
        glm::ivec2 room, opens;
        bool shrunk;
    };
    // A size that fits the room is taken as asked, even when it fills it. Otherwise the window
    // keeps its shape and shrinks to 0.92 of the room, here 1178 by 942: 1080 by 2400 is scaled by
    // 942 / 2400 to 424 by 942, and 2000 by 900 by 1178 / 2000 to 1178 by 530. With nothing asked,
    // the shape is 9 to 16.
    const Case cases[] = {
        {std::nullopt, {1280, 1024}, {530, 942}, false},
        {glm::ivec2{540, 960}, {1280, 1024}, {540, 960}, false},
        {glm::ivec2{1280, 1024}, {1280, 1024}, {1280, 1024}, false},
        // Once opened at y = -688, its score and props out of reach.
        {glm::ivec2{1080, 2400}, {1280, 1024}, {424, 942}, true},
        {glm::ivec2{2000, 900}, {1280, 1024}, {1178, 530}, true},
    };
    for (const auto& [asked, room, opens, shrunk] : cases) {
        const OpeningSize opening = SizeToOpen(asked, room);
        EXPECT_EQ(opening.size, opens) << opens.x;
        EXPECT_EQ(opening.shrunk, shrunk) << opens.x;
    }
}

TEST(Window, PausesWhileMinimisedAndCanBeClosedThen) {
    // Has to come before the window is made, as SDL reads the variable when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Never closed: once the driver is unloaded, the leak checker cannot tell its leaks from ours.
    static Window& window = *new Window({.title = "test", .icon = "brand/icon", .size = glm::ivec2{135, 240}});
    std::vector<bool> pauses;
    const test::Listening listening(Application::onPause(), [&](bool paused) { pauses.push_back(paused); });
    // Puts the events in SDL's own queue, so that they take the same way through PumpEvents as
    // real ones.
    const auto pump = [&](std::vector<SDL_Event> events) {
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        window.PumpEvents();
        window.Present();
    };

    Keyboard::StartTextInput({{10, 10}, {2, 40}});
    pump({});
    EXPECT_TRUE(SDL_IsTextInputActive());
    Keyboard::StopTextInput();
    // Minimised and hidden together must give one pause, not two, and restoring ends it.
    pump({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), WindowEvent(SDL_WINDOWEVENT_HIDDEN),
          WindowEvent(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(SDL_IsTextInputActive());
    // The request to quit arrives while the window is paused and must still be heard.
    pump({WindowEvent(SDL_WINDOWEVENT_MINIMIZED), {.type = SDL_QUIT}});
    EXPECT_THAT(pauses, testing::ElementsAre(true, false, true));
    EXPECT_TRUE(Application::quitRequested());
}

/// Kept to the end, as the shots' own window is: the graphics driver does not give back all that its last context took.
struct HiddenWindow {
    // Declared before the window, since members are built in this order and the window needs SDL's
    // video running.
    VideoSystem video{VideoSystem::Output::Offscreen};
    GlWindow window{"", {8, 8}, SDL_WINDOW_HIDDEN};
};

TEST(Window, WorksApartInAContextThatSharesItsObjects) {
    GlWindow& window = Lasting<HiddenWindow>().window;
    const SDL_GLContext own = SDL_GL_GetCurrentContext();
    SDL_GLContext apart = nullptr;
    GLuint texture = 0;
    window.Apart([&] {
        apart = SDL_GL_GetCurrentContext();
        glGenTextures(1, &texture);
        // A name from glGenTextures becomes a texture when it is first bound. Without this,
        // glIsTexture would deny it below.
        glBindTexture(GL_TEXTURE_2D, texture);
    });
    EXPECT_NE(apart, nullptr);
    EXPECT_NE(apart, own);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), own);
    EXPECT_TRUE(glIsTexture(texture)) << "made apart, it is the window's too";
    // The exception has to come through to the caller, and the window's own context must be
    // current again all the same.
    EXPECT_THROW(window.Apart([] { throw std::runtime_error("the driver refuses"); }), std::runtime_error);
    EXPECT_EQ(SDL_GL_GetCurrentContext(), own);
}

TEST(Window, SaysSoWhenThereIsNoDisplay) {
    // Leaves SDL neither a driver chosen by name, such as the offscreen one set above, nor an X11
    // or Wayland display to find.
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"}) unsetenv(name);
    EXPECT_THAT([] { Window({}); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}  // namespace
}  // namespace engine
