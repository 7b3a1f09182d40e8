#include "engine/render/gpu/Painter.h"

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
}

int Painter::Paint(const Rect& viewport) {
    // The atlas's layout goes into the triangles, so it is settled first.
    FitPictures(viewport.size.x / Screen::size().x);
    const Batcher& batcher = Drawing::Gather();

    const glm::ivec2 corner = viewport.min, size = viewport.size;
    glViewport(corner.x, corner.y, size.x, size.y);
    // The bars too: the scene's edges fade into that colour, so that they run on into the bars unbroken.
    const Ref<Camera> camera = Camera::main();
    ClearTo(camera ? camera->backgroundColor : kBlack);
    return Submit(batcher);
}

int Painter::Submit(const Batcher& batcher) {
    textures_->Prepare(batcher.atlasPictures());
    Upload(GL_ARRAY_BUFFER, batcher.corners());
    Upload(GL_ELEMENT_ARRAY_BUFFER, batcher.indices());
    program_.SetScreenSize(Screen::size());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    int drawCalls = 0;
    for (const Batcher::Batch& batch : batcher.batches()) {
        if (batch.indexCount == 0) continue;
        glActiveTexture(Program::kGlyphUnit);
        textures_->BindGlyphs(batch.glyphs ? *batch.glyphs : blank_);
        glActiveTexture(Program::kPictureUnit);
        textures_->BindPicture(batch.picture.value_or(Texture()), batch.repeats);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    return drawCalls;
}

}  // namespace engine
