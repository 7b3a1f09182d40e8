// The floor that the game's drawing is measured against: a window of the same size and graphics context as the
// game's, which clears and puts down one blended, textured quad over all of it, sixty times a second, and does nothing
// else. tools/measure.py runs it beside the game.
//
//     bare-window [--size WxH]

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/window/GlWindow.h"

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kTextureSide = 256;

// Maps the corners from -1..1 to texture coordinates 0..1, so the picture spans the whole viewport
// once.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    uv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// The factor scales alpha along with the colour, so the texture's alpha of 200 leaves the shader
// as about 0.71.
constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() {
    result = texture(picture, uv) * vec4(0.9);
})";

GLuint Shader(GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Needs a current GL context. Program, vertex array, texture and blending all stay bound on
// return, and the frame loop draws with just that state.
void MakeQuad() {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Shader(GL_VERTEX_SHADER, kVertexSource));
    glAttachShader(program, Shader(GL_FRAGMENT_SHADER, kFragmentSource));
    glLinkProgram(program);
    glUseProgram(program);

    GLuint array = 0, buffer = 0;
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // In strip order: the first three corners make one triangle, and the last three the other.
    constexpr std::array<float, 8> kCorners{-1, -1, 1, -1, -1, 1, 1, 1};
    glBufferData(GL_ARRAY_BUFFER, sizeof(kCorners), kCorners.data(), GL_STATIC_DRAW);
    // Records the buffer bound at this moment, so the bind has to come before it. A stride of 0
    // means that the pairs are tightly packed.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);

    // A soft pattern, so that neither the sampler nor the blend can be skipped.
    std::vector<std::uint8_t> texels(std::size_t{kTextureSide} * kTextureSide * 4);
    for (int y = 0; y < kTextureSide; ++y) {
        for (int x = 0; x < kTextureSide; ++x) {
            // Four bytes a texel, row by row: x 3, y 2 starts at byte (2 * 256 + 3) * 4 = 2060.
            std::uint8_t* texel = &texels[(std::size_t(y) * kTextureSide + x) * 4];
            texel[0] = static_cast<std::uint8_t>(x);
            texel[1] = static_cast<std::uint8_t>(y);
            texel[2] = static_cast<std::uint8_t>(x ^ y);
            texel[3] = 200;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // Texture unit 0 is active by default and a sampler uniform starts at 0, so `picture` finds
    // this texture without being set.
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSide, kTextureSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The minifying filter below reads mipmaps, and without them the texture would be incomplete.
    // They are made from the uploaded level, so the upload comes first.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    // The colour is added in full, and the background is kept by one minus alpha: about 0.29 of
    // the clear colour shows through.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

int main(int argumentCount, char** arguments) {
    glm::ivec2 size{540, 960};
    // The condition does the work, as sscanf fills in the size, so this branch is empty. Other
    // arguments, or a size with only one number, lead to the usage text.
    if (argumentCount == 3 && std::strcmp(arguments[1], "--size") == 0 &&
        std::sscanf(arguments[2], "%dx%d", &size.x, &size.y) == 2) {
    } else if (argumentCount != 1) {
        std::fprintf(stderr, "usage: %s [--size WxH]\n", arguments[0]);
        return 2;
    }
    try {
        const engine::VideoSystem video(engine::VideoSystem::Output::Display);
        const engine::GlWindow window("Bare window", size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_GL_SetSwapInterval(1);
        MakeQuad();

        using Time = std::chrono::steady_clock;
        auto due = Time::now();
        for (bool open = true; open;) {
            SDL_Event event;
            while (SDL_PollEvent(&event)) open = open && event.type != SDL_QUIT;
            glm::ivec2 pixels;
            // Asked for on each frame because the window can be resized, and on a high-density
            // display it has more pixels than its nominal size.
            SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
            glViewport(0, 0, pixels.x, pixels.y);
            glClearColor(0.2f, 0.3f, 0.4f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            SDL_GL_SwapWindow(window.get());
            // Holds the rate at sixty even on a faster display. A late frame is not caught up:
            // with the next one due at 117 ms but the clock at 130, due becomes 130 and the one
            // after follows about 17 ms later.
            due = std::max(
                due + std::chrono::duration_cast<Time::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond)),
                Time::now());
            std::this_thread::sleep_until(due);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
