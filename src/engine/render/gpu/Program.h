#pragma once

#include <array>

#include <GLES3/gl3.h>

#include "engine/core/Math.h"
#include "engine/render/Batcher.h"

namespace engine {

/// The shader that draws `Batcher::Corner`s, in a variant for each kind of item, and for plain colour and pictures one
/// without greying and shine, so that a pixel computes only what its kind needs.
class Program {
public:
    static constexpr GLenum kPictureUnit = GL_TEXTURE0;
    static constexpr GLenum kGlyphUnit = GL_TEXTURE1;

    /// Throws if the driver refuses the shader. It may be made in another context of the same share group as the one
    /// that draws with it.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Puts the variant for `kind` in use, with greying and shine or without, for positions given in a space of
    /// `screenSize`, drawn into `viewport`, in framebuffer pixels, upside down or not.
    void Use(Batcher::Kind kind, bool effects, Vector2 screenSize, const Rect& viewport, bool upsideDown = false) const;
    /// Describes the corners to the bound vertex array and buffer, which belong to the context that draws.
    static void DescribeCorners();

private:
    static constexpr std::size_t kKinds = static_cast<std::size_t>(Batcher::Kind::Mixed) + 1;
    /// Of the kinds that compute greying and shine, those that may also be drawn without them: plain colour and
    /// pictures. Mixed runs are few, and each variant takes memory in the driver.
    static constexpr std::size_t kPlainer = 2;
    /// Each kind with effects, then the plainer ones without.
    std::array<GLuint, kKinds + kPlainer> ids_{};
    std::array<GLint, kKinds + kPlainer> screenSizes_{}, flips_{}, toScreens_{};
};

}  // namespace engine
