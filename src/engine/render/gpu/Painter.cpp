#include "engine/render/gpu/Painter.h"

#include <stdexcept>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"

namespace engine {
namespace {

/// The texels that a pixel of a picture may get. The steps are coarse, so that resizing seldom redraws the atlas, but
/// no coarser than a quarter above 1: the atlas's memory grows with the square of its scale.
constexpr std::array kPictureScales{0.55f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
/// A picture may be blown up by this much before the next step is taken.
constexpr float kTolerableBlowUp = 1.15f;

float PictureScaleFor(float zoom) {
    const auto enough = std::ranges::lower_bound(kPictureScales, zoom / kTolerableBlowUp);
    return enough == kPictureScales.end() ? kPictureScales.back() : *enough;
}

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

template <class T>
void Upload(GLenum buffer, std::span<const T> items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_STREAM_DRAW);
}

}  // namespace

Painter::Buffers::Buffers() {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(std::ssize(ids), ids.data());
    glBindBuffer(GL_ARRAY_BUFFER, ids[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ids[1]);
}

Painter::Buffers::~Buffers() {
    glDeleteBuffers(std::ssize(ids), ids.data());
    glDeleteVertexArrays(1, &array);
}

Painter::KeptPicture::KeptPicture(glm::ivec2 size) : size(size) {
    // Whoever draws into a framebuffer of their own finds it, and its storage, bound as before.
    GLint target = 0, storage = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    glGetIntegerv(GL_RENDERBUFFER_BINDING, &storage);
    glGenRenderbuffers(std::ssize(storages), storages.data());
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    const auto attach = [&](GLuint id, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, id);
    };
    attach(storages[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(storages[1], GL_STENCIL_INDEX8, GL_STENCIL_ATTACHMENT);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the graphics driver cannot keep a picture of the window's size");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glBindRenderbuffer(GL_RENDERBUFFER, static_cast<GLuint>(storage));
}

Painter::KeptPicture::~KeptPicture() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(std::ssize(storages), storages.data());
}

Painter::Painter(Loading loading, std::unique_ptr<TextureStore> pictures)
    : loading_(loading), textures_(std::move(pictures)) {}

std::unique_ptr<TextureStore> Painter::StartPictures(float zoom, Loading loading, std::span<const int> first) {
    return std::make_unique<TextureStore>(PictureScaleFor(zoom), loading, first);
}

void Painter::FitPictures(float zoom) {
    if (textures_ && PictureScaleFor(zoom) <= textures_->scale()) return;
    // The old sheet goes first, so that the two never take memory at once.
    textures_.reset();
    textures_ = StartPictures(zoom, loading_, {});
    ++atlases_;
}

int Painter::Paint(const Rect& viewport) {
    // The atlas's layout goes into the triangles, so it is settled first.
    FitPictures(viewport.size.x / Screen::size().x);
    const Batcher& batcher = Drawing::Gather();

    const glm::ivec2 corner = viewport.min, size = viewport.size;
    glViewport(corner.x, corner.y, size.x, size.y);
    // The bars too: the scene's edges fade into that colour, so that they run on into the bars unbroken.
    const Ref<Camera> camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : kBlack;
    ClearTo(background);
    return Submit(batcher, viewport, background);
}

int Painter::Submit(const Batcher& batcher, const Rect& viewport, const Color& background) {
    textures_->Prepare(batcher.atlasPictures());
    const glm::ivec2 corner = viewport.min, size = viewport.size;
    if (!kept_ || kept_->size != size) {
        // The old one goes first, so that the two never take memory at once.
        kept_.reset();
        kept_.emplace(size);
        damage_.Forget();
    }
    const Damage::Plan plan = damage_.Compare(
        batcher,
        {.viewport = size, .screen = Screen::size(), .background = Color32::From(background), .pictures = atlases_});

    // Where the picture goes: the window's, or a framebuffer of a screenshot's.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    int drawCalls = 0;
    if (plan != Damage::Plan::Keep) {
        glBindFramebuffer(GL_FRAMEBUFFER, kept_->framebuffer);
        glViewport(0, 0, size.x, size.y);
        if (plan == Damage::Plan::Mend) {
            // The tiles to mend are cleared, and only they pass the stencil test; the rasteriser need not even look
            // beyond the box around them.
            glm::ivec2 low = size, high{0};
            for (const Damage::Box& box : damage_.rects()) {
                low = glm::min(low, box.min);
                high = glm::max(high, box.min + box.size);
            }
            glEnable(GL_SCISSOR_TEST);
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
            glEnable(GL_STENCIL_TEST);
            glStencilMask(0xff);
            glClearStencil(0);
            glClear(GL_STENCIL_BUFFER_BIT);
            glStencilFunc(GL_ALWAYS, 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
            glDisable(GL_BLEND);
            mask_.Draw(damage_.rects(), size, background);
            glStencilFunc(GL_EQUAL, 1, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        } else {
            ClearTo(background);
        }
        glBindVertexArray(buffers_.array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_.ids[0]);
        Upload(GL_ARRAY_BUFFER, batcher.corners());
        Upload(GL_ELEMENT_ARRAY_BUFFER, damage_.indices());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        drawCalls += Draw(batcher);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
        glViewport(corner.x, corner.y, size.x, size.y);
    }
    // A copy, texel for pixel, and no draw call.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, kept_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(target));
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    return drawCalls;
}

int Painter::Draw(const Batcher& batcher) {
    int drawCalls = 0;
    for (const Damage::Run& run : damage_.runs()) {
        const Batcher::Batch& batch = batcher.batches()[run.batch];
        program_.Use(run.kind, Screen::size());
        glActiveTexture(Program::kGlyphUnit);
        textures_->BindGlyphs(batch.glyphs ? *batch.glyphs : blank_);
        glActiveTexture(Program::kPictureUnit);
        textures_->BindPicture(batch.picture.value_or(Texture()), batch.repeats);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    return drawCalls;
}

}  // namespace engine
