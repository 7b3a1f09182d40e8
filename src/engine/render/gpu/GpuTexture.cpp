/*
 * Owns one OpenGL texture name from construction to destruction and counts the living ones. Its
 * calls need a current context, and leave this texture bound.
 */
#include "engine/render/gpu/GpuTexture.h"

namespace engine {

GpuTexture::GpuTexture(Format format, glm::ivec2 size, int levels) : format_(format) {
    ++live_;
    glGenTextures(1, &id_);
    // Also binds the new texture, which the storage and filter calls below act on.
    SetRepeats(false);
    glTexStorage2D(GL_TEXTURE_2D, levels, format == Format::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id_);
    --live_;
}

void GpuTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, id_);
}

void GpuTexture::SetRepeats(bool repeats) {
    Bind();
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void GpuTexture::Write(int level, glm::ivec2 corner, glm::ivec2 size, const void* texels) {
    Bind();
    // Rows are packed: at the default alignment of 4, a one-channel row 5 texels wide would be
    // read as 8 bytes, skewing the block.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, size.x, size.y,
                    format_ == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, texels);
}

}  // namespace engine
