#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Math.h"

namespace engine {

/// A texture on the graphics card, filtered smoothly. Every operation binds it to the active texture unit.
class GpuTexture {
public:
    enum class Format { Rgba, OneChannel };

    GpuTexture(Format format, glm::ivec2 size, int levels);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    /// How many there are: a software rasteriser holds each one's memory whole for as long as it lives.
    static int live() { return live_; }

    GLuint id() const { return id_; }
    void Bind() const;
    void SetRepeats(bool repeats);
    /// `texels` holds a block of `size` without gaps.
    void Write(int level, glm::ivec2 corner, glm::ivec2 size, const void* texels);

private:
    static inline int live_ = 0;
    GLuint id_ = 0;
    Format format_;
};

}  // namespace engine
