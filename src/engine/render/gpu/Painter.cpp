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

std::unique_ptr<TextureStore> Painter::StartPictures(float zoom, Loading loading,
                                                     std::span<const Batcher::SheetPicture> first) {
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
    textures_->Prepare(batcher.atlasPictures());

    const glm::ivec2 corner = viewport.min, size = viewport.size;
    const Ref<Camera> camera = Camera::main();
    const Color background = camera ? camera->backgroundColor : kBlack;
    if (!keepsPixels_) damage_.Forget();
    const Damage::Plan plan = damage_.Compare(
        batcher,
        {.viewport = size, .screen = Screen::size(), .background = Color32::From(background), .pictures = atlases_});
    if (plan == Damage::Plan::Keep) return 0;

    glViewport(corner.x, corner.y, size.x, size.y);
    // The bars too: the scene's edges fade into that colour, so that they run on into the bars unbroken. While
    // mending, the damage's first triangles clear what they mend.
    if (plan == Damage::Plan::Whole) ClearTo(background);
    Upload(GL_ARRAY_BUFFER, damage_.corners());
    Upload(GL_ELEMENT_ARRAY_BUFFER, damage_.indices());
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    return Draw(batcher);
}

int Painter::Draw(const Batcher& batcher) {
    int drawCalls = 0;
    for (const Damage::Run& run : damage_.runs()) {
        const Batcher::Batch& batch = batcher.batches()[run.batch];
        program_.Use(run.kind, Screen::size());
        glActiveTexture(Program::kGlyphUnit);
        textures_->BindGlyphs(batch.glyphs ? *batch.glyphs : blank_);
        glActiveTexture(Program::kPictureUnit);
        textures_->BindPicture(batch.picture.value_or(Texture()), batch.repeats, batch.sheet);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    return drawCalls;
}

}  // namespace engine
