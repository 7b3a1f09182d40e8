/*
 * Builds the shader programs that draw batches and tells OpenGL how a corner lies in memory. The
 * constructor compiles each variant from one vertex and one fragment source, told apart by two
 * defined macros, and keeps the uniform locations in arrays that run parallel to the program ids.
 * `Use` then turns a kind and its need for effects into an index into these arrays, and sets that
 * variant's uniforms for the viewport. The attribute locations in the vertex source, the order of
 * calls in `DescribeCorners` and the layout of `Batcher::Corner` must change together.
 */
#include "engine/render/gpu/Program.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "engine/render/Batcher.h"

namespace engine {
namespace {

// `position.xy` comes already multiplied by the depth in z, as the division by w, which is z,
// undoes it: with z 1, x 0 lands at -1 and x `screenSize.x` at 1. Clipping keeps z - 0.02 >= -z,
// that is z >= 0.01, which is `kNearest`.
constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 cornerUv;
layout(location = 2) in vec3 cornerEffect;
layout(location = 3) in vec4 cornerColor;
layout(location = 4) in vec4 cornerOutline;
layout(location = 5) in vec2 cornerMapOrigin;
layout(location = 6) in vec4 cornerMap;
uniform vec2 screenSize;
// -1 draws upside down.
uniform float flip;
out vec3 uv, effect;
out vec4 color, outline;
// Of the corner that ends the triangle (`Batcher::UvMap`).
flat out vec2 mapOrigin;
flat out vec4 map;

const float kNearest = 0.01;

void main() {
    uv = cornerUv;
    effect = cornerEffect;
    color = cornerColor;
    outline = cornerOutline;
    mapOrigin = cornerMapOrigin;
    map = cornerMap;
    // There is no depth test: z only cuts off what lies behind a perspective camera.
    vec2 at = 2.0 * position.xy / screenSize - position.z;
    gl_Position = vec4(at.x, at.y * flip, position.z - 2.0 * kNearest, position.z);
})";

/// After lines that define KIND as one of `Batcher::Kind`, and EFFECTS as 1 where greying and shine are computed.
constexpr const char* kFragmentSource = R"(
precision highp float;
uniform sampler2D picture, glyphs;
// Where the middle of a pixel lies on the screen: gl_FragCoord.xy * toScreen.xy + toScreen.zw.
uniform vec4 toScreen;
in vec3 uv, effect;
in vec4 color, outline;
flat in vec2 mapOrigin;
flat in vec4 map;
out vec4 result;

// Leaning to the larger mipmap level keeps shrunken pictures crisp.
const float kLevelBias = -0.5;
const vec3 kLuminance = vec3(0.299, 0.587, 0.114);
// Half a step of the 8-bit field, which would otherwise show as a ragged edge on very large letters.
const float kRounding = 0.5 / 255.0;

vec4 Effects(vec4 tinted) {
#if EFFECTS
    tinted.rgb = mix(tinted.rgb, vec3(dot(tinted.rgb, kLuminance)), effect.x);
    float shine = effect.z * smoothstep(0.0, 0.8, 1.0 - abs(effect.y));
    tinted.rgb = mix(tinted.rgb, max(tinted.rgb, tinted.a), shine);
#endif
    return tinted;
}

// What a glyph's pixel reads, through its triangle's map: the same however the triangle was cut (`Batcher::UvMap`).
vec2 Reads() {
    vec2 at = gl_FragCoord.xy * toScreen.xy + toScreen.zw;
    return mapOrigin + map.xy * at.x + map.zw * at.y;
}

vec4 Picture() {
    return Effects(texture(picture, uv.xy, kLevelBias) * color);
}

vec4 Glyph() {
    vec2 reads = Reads();
    float depth = texture(glyphs, reads / vec2(textureSize(glyphs, 0))).r;
    // From the field's known slope: measured between pixels, it vanishes across a thin stroke and small text frays.
    float texelsPerPixel = 0.7071 * length(vec4(dFdx(reads), dFdy(reads)));
    float blur = 0.5 * texelsPerPixel * uv.z + effect.z + kRounding;
    // The blur must end within the field, or the glyph's whole quad would show.
    vec2 reach = min(vec2(blur), max(effect.xy, 1e-4));
    vec2 cover = clamp((depth - effect.xy) / (2.0 * reach) + 0.5, 0.0, 1.0);
    if (effect.z > 0.0) cover = smoothstep(0.0, 1.0, cover);
    return color * cover.x + outline * max(cover.y - cover.x, 0.0);
}

void main() {
#if KIND == 0
    // The atlas's white is exactly 1.
    result = Effects(color);
#elif KIND == 1
    result = Picture();
#elif KIND == 2
    result = Glyph();
#else
    vec4 asPicture = Picture(), asGlyph = Glyph();
    result = uv.z > 0.0 ? asGlyph : asPicture;
#endif
})";

// The preamble and the source are compiled as one text, in that order. A failed compile is not
// reported here: it makes `Link` fail.
void Attach(GLuint program, GLenum stage, const char* source, const char* preamble = nullptr) {
    const GLuint shader = glCreateShader(stage);
    const std::array<const char*, 2> parts{preamble ? preamble : "", source};
    glShaderSource(shader, 2, parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

// Throws with the driver's log, cut to what the buffer holds.
void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 256> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    throw std::runtime_error(std::string("the graphics driver refuses the shader: ") + reason.data());
}

}  // namespace

Program::Program() {
    // The first `kKinds` variants have effects; those after count the kinds from 0 again, without
    // them: variant `kKinds` + 1 is KIND 1 with EFFECTS 0.
    for (std::size_t variant = 0; variant < ids_.size(); ++variant) {
        const GLuint id = ids_[variant] = glCreateProgram();
        // The version must come before all else in the text, so it stands here and not in
        // `kFragmentSource`.
        const std::string preamble = "#version 300 es\n#define KIND " +
                                     std::to_string(variant < kKinds ? variant : variant - kKinds) +
                                     "\n#define EFFECTS " + (variant < kKinds ? "1" : "0") + "\n";
        Attach(id, GL_VERTEX_SHADER, kVertexSource);
        Attach(id, GL_FRAGMENT_SHADER, kFragmentSource, preamble.c_str());
        Link(id);
        // `glUniform1i` writes to the program in use.
        glUseProgram(id);
        // A sampler takes the unit's number, not its enum. A variant that reads no such texture
        // may have no such uniform; its location is then -1, which OpenGL ignores.
        glUniform1i(glGetUniformLocation(id, "picture"), kPictureUnit - GL_TEXTURE0);
        glUniform1i(glGetUniformLocation(id, "glyphs"), kGlyphUnit - GL_TEXTURE0);
        screenSizes_[variant] = glGetUniformLocation(id, "screenSize");
        flips_[variant] = glGetUniformLocation(id, "flip");
        toScreens_[variant] = glGetUniformLocation(id, "toScreen");
    }
}

void Program::DescribeCorners() {
    using Corner = Batcher::Corner;
    GLuint location = 0;
    const auto describe = [&](GLint count, GLenum type, std::size_t offset) {
        // Whatever is not a float is normalised, so that a colour byte of 255 reads as 1.0. The
        // offset counts from the start of the bound buffer.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
        glEnableVertexAttribArray(location++);
    };
    describe(3, GL_FLOAT, offsetof(Corner, position));
    describe(3, GL_FLOAT, offsetof(Corner, uv));
    describe(3, GL_FLOAT, offsetof(Corner, effect));
    describe(4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
    describe(4, GL_UNSIGNED_BYTE, offsetof(Corner, outline));
    describe(2, GL_FLOAT, offsetof(Corner, map) + offsetof(Batcher::UvMap, origin));
    // Along x, then along y.
    static_assert(offsetof(Batcher::UvMap, perY) == offsetof(Batcher::UvMap, perX) + sizeof(Vector2));
    // One attribute spans both vectors, so they must lie side by side: the shader reads `perX` as
    // `map.xy` and `perY` as `map.zw`.
    describe(4, GL_FLOAT, offsetof(Corner, map) + offsetof(Batcher::UvMap, perX));
}

Program::~Program() {
    for (const GLuint id : ids_) glDeleteProgram(id);
}

// The viewport's sides must not be zero, as the screen's size is divided by them. Each program
// keeps its own uniforms, so they are set anew for whichever variant is chosen.
void Program::Use(Batcher::Kind kind, bool effects, Vector2 screenSize, const Rect& viewport, bool upsideDown) const {
    // A glyph computes neither.
    const auto own = static_cast<std::size_t>(kind);
    const std::size_t index = effects || own >= kPlainer ? own : kKinds + own;
    glUseProgram(ids_[index]);
    glUniform2f(screenSizes_[index], screenSize.x, screenSize.y);
    glUniform1f(flips_[index], upsideDown ? -1.0f : 1.0f);
    // The viewport's lower left is the screen's, or its upper left upside down.
    const Vector2 scale = screenSize / viewport.size;
    const float bottom = upsideDown ? viewport.max().y : viewport.min.y;
    // Undoes what `flip` does to the positions, so that glyphs read the same texels either way up.
    // With a screen 400 high in a viewport from 100 to 900, the scale is 0.5: upright, the pixel
    // at 100.5 gives 50.25 - 50 = 0.25; upside down, the one at 899.5 gives -449.75 + 450 = 0.25.
    glUniform4f(toScreens_[index], scale.x, upsideDown ? -scale.y : scale.y, -viewport.min.x * scale.x,
                upsideDown ? bottom * scale.y : -bottom * scale.y);
}

}  // namespace engine
