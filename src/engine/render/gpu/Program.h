#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace engine {

/// The one shader, which draws `Batcher::Corner`s. It stays in use from its making on.
class Program {
public:
    static constexpr GLenum kPictureUnit = GL_TEXTURE0;
    static constexpr GLenum kGlyphUnit = GL_TEXTURE1;

    /// Describes the corners to the bound vertex array and buffer. Throws if the driver refuses the shader.
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// The size of the space that positions are given in.
    void SetScreenSize(Vector2 size) const;

private:
    GLuint id_;
    GLint screenSize_;
};

}  // namespace engine
