#include "engine/render/gpu/Painter.h"

#include <string_view>

#include <GLES2/gl2ext.h>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"

namespace engine {
namespace {

/// The texels that a pixel of a picture may get. The steps are coarse, so that resizing seldom redraws the atlas, but
/// no coarser than a quarter above 1: the atlas's memory grows with the square of its scale. Below 1, a step is no
/// finer than the one before it blown up by `kTolerableBlowUp` and read at `Damage::kMostEnlargedTexels` texels a
/// pixel: a window between two steps draws its pictures from their largest level alone, not from two levels that the
/// sampler mixes at every pixel. Not below 0.4: the turning rays hold half the scale's texels, and at 0.3 their edges,
/// blown up five times, spread over so many more tiles that the red bag cost more, not less.
constexpr std::array kPictureScales{0.4f, 0.55f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f};
/// A picture may be blown up by this much before the next step is taken.
constexpr float kTolerableBlowUp = 1.15f;
/// A picture of what lies beneath is made, or dropped, once it would have paid, or has not, for this many frames.
constexpr int kFramesToDecide = 30;
/// The split of a picture beneath moves once another would have been better for this many frames in a row. The items
/// that a move passes seem, in the next frame, to have come on one side and gone from the other, each a large change
/// by itself: a split that moved at once would be moved back, and the picture beneath drawn whole, frame after frame.
/// Fewer than it takes to let the picture go, so that it is moved first.
constexpr int kFramesToMove = 10;
/// Fewer items beneath one that changes much are not worth a picture of their own.
constexpr std::size_t kLeastBeneath = 8;
/// A picture beneath takes four bytes a pixel. In a window of more pixels than this (1080×2400 has 2.6 million), the
/// memory that it would take is scarcer than the processor time that it would save, and none is made.
constexpr std::int64_t kMostPixelsBeneath = 2'600'000;
/// Of the draw calls of a frame, those that may mend the picture beneath.
constexpr std::size_t kRunsBeneath = Damage::kMostRuns / 2;
/// What changes beneath is drawn where it shows, and not into the picture beneath, while it and what that picture
/// lags behind take no more than this share of the window: the window draws all of it anew each frame.
constexpr float kMostBehind = 0.25f;

float PictureScaleFor(float zoom) {
    const auto enough = std::ranges::lower_bound(kPictureScales, zoom / kTolerableBlowUp);
    return enough == kPictureScales.end() ? kPictureScales.back() : *enough;
}

void ClearTo(const Color& color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

Painter::Buffers::Buffers() {
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(std::ssize(ids), ids.data());
    glBindBuffer(GL_ARRAY_BUFFER, ids[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ids[1]);
}

template <class T>
void Painter::Buffers::Upload(std::size_t which, std::span<const T> items) {
    const GLenum target = which == 0 ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER;
    const auto bytes = static_cast<GLsizeiptr>(items.size_bytes());
    // Storage made anew each frame is memory that the driver maps, and the system clears, again and again: it is
    // kept, with room to grow, and written over.
    if (bytes > capacities[which]) {
        capacities[which] = bytes + bytes / 4;
        glBufferData(target, capacities[which], nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, bytes, items.data());
}

Painter::Buffers::~Buffers() {
    glDeleteBuffers(std::ssize(ids), ids.data());
    glDeleteVertexArrays(1, &array);
}

Painter::LargestLevel::LargestLevel() {
    glGenSamplers(std::ssize(samplers), samplers.data());
    for (std::size_t repeats = 0; repeats < samplers.size(); ++repeats) {
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glSamplerParameteri(samplers[repeats], filter, GL_LINEAR);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glSamplerParameteri(samplers[repeats], axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

Painter::LargestLevel::~LargestLevel() {
    glDeleteSamplers(std::ssize(samplers), samplers.data());
}

Painter::Storage Painter::Storage::OfWindow() {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    bool blueFirst = false;
    for (GLint i = 0; i < count && !blueFirst; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        blueFirst = name != nullptr && std::string_view(name) == "GL_EXT_texture_format_BGRA8888";
    }
    return {.topRowFirst = true, .blueFirst = blueFirst};
}

Painter::Layer::Layer(glm::ivec2 size, Storage storage) : size(size) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Blue first if the driver can draw into it so, else red first, as every driver can.
    for (const bool blueFirst : {storage.blueFirst, false}) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        if (blueFirst) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        } else {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        }
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (!blueFirst || glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) break;
        glDeleteTextures(1, &texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
}

Painter::Layer::~Layer() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

Painter::Painter(Loading loading, std::unique_ptr<TextureStore> pictures, std::unique_ptr<Program> program)
    : loading_(loading), program_(std::move(program)), textures_(std::move(pictures)) {
    if (!program_) program_ = std::make_unique<Program>();
    Program::DescribeCorners();
}

void Painter::SetStorage(Storage storage) {
    if (storage == storage_) return;
    storage_ = storage;
    // A picture beneath laid out the other way is made anew, and all drawn over it.
    if (!layer_) return;
    layer_.reset();
    beneath_.Forget();
    damage_.Forget();
}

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

namespace {

/// Where the item that showed `picture` at `at` lies now, as others before it have come or gone: the nearest item
/// that shows it, or `at` if none does.
std::size_t Follow(const Batcher& batcher, std::size_t at, int picture) {
    const auto items = batcher.items();
    if (items.empty()) return at;
    at = std::min(at, items.size() - 1);
    for (std::size_t distance = 0; distance < items.size(); ++distance) {
        if (at >= distance && items[at - distance].picture == picture) return at - distance;
        if (at + distance < items.size() && items[at + distance].picture == picture) return at + distance;
    }
    return at;
}

}  // namespace

std::size_t Painter::layerBytes() const {
    return layer_ ? static_cast<std::size_t>(layer_->size.x) * layer_->size.y * 4 : 0;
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
    const Damage::Frame frame{
        .viewport = size, .screen = Screen::size(), .background = Color32::From(background), .pictures = atlases_};
    int drawCalls = 0;
    Damage::Plan plan = Damage::Plan::Keep, beneath = Damage::Plan::Keep;
    bool beneathHere = false;
    if (split_ > 0 && static_cast<std::int64_t>(size.x) * size.y > kMostPixelsBeneath) {
        split_ = 0;
        layer_.reset();
        damage_.Forget();
    }
    if (split_ > 0) split_ = Follow(batcher, split_, splitPicture_);
    if (split_ == 0) {
        beneathRedrawn_ = 0;
        plan = damage_.Compare(batcher, frame);
    } else {
        if (!layer_ || layer_->size != size) {
            layer_.reset();
            layer_.emplace(size, storage_);
            beneath_.Forget();
        }
        beneath =
            beneath_.Compare(batcher, frame, {.first = 0, .end = split_, .behind = behind_, .mostRuns = kRunsBeneath});
        const std::size_t used = beneath == Damage::Plan::Keep ? 0 : beneath_.runs().size();
        plan = damage_.Compare(batcher, frame,
                               {.first = split_, .under = &beneath_, .mostRuns = Damage::kMostRuns - used});
        // What changes a little beneath, such as a button that wobbles beneath a veil, is drawn where it shows, and
        // the picture of it lags there: mending the picture would take the rasteriser a pass of its own, frame after
        // frame. It is mended once nothing but that lag is left, or the lag grows large, or an item above hides some
        // of what changed, which drawn here would then be drawn over it.
        beneathHere = beneath == Damage::Plan::Mend && beneath_.changed() && beneath_.share() <= kMostBehind &&
                      damage_.mendsAllUnder();
        if (beneathHere) {
            behind_.assign(beneath_.marked().begin(), beneath_.marked().end());
        } else {
            behind_.clear();
        }
        if (beneath != Damage::Plan::Keep && !beneathHere) {
            GLint bound = 0;
            glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
            glBindFramebuffer(GL_FRAMEBUFFER, layer_->framebuffer);
            glViewport(0, 0, size.x, size.y);
            if (beneath == Damage::Plan::Whole) ClearTo(background);
            buffers_.Upload(0, beneath_.corners());
            buffers_.Upload(1, beneath_.indices());
            drawCalls += Draw(batcher, beneath_, {{0, 0}, size}, storage_.topRowFirst);
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
        }
        // Drawn anew, into its picture or here.
        beneathRedrawn_ = beneath == Damage::Plan::Keep ? 0 : beneath == Damage::Plan::Whole ? 1 : beneath_.share();
    }
    if (plan != Damage::Plan::Keep) {
        glViewport(corner.x, corner.y, size.x, size.y);
        // The bars too: the scene's edges fade into that colour, so that they run on into the bars unbroken. While
        // mending, the picture beneath, or else the damage's first triangles, clear what they mend.
        if (plan == Damage::Plan::Whole) ClearTo(background);
        if (split_ > 0) PutDownBeneath(damage_, corner);
        // Over what was put down, which lags there.
        if (beneathHere) {
            buffers_.Upload(0, beneath_.corners());
            buffers_.Upload(1, beneath_.indices());
            drawCalls += Draw(batcher, beneath_, {corner, size}, false);
        }
        buffers_.Upload(0, damage_.corners());
        buffers_.Upload(1, damage_.indices());
        drawCalls += Draw(batcher, damage_, {corner, size}, false);
    }
    // Only once the frame is drawn: this frame has copied from the picture beneath that it may let go.
    Split(beneath, plan, size);
    if (split_ > 0 && split_ < batcher.items().size()) splitPicture_ = batcher.items()[split_].picture;
    return drawCalls;
}

void Painter::Split(Damage::Plan beneath, Damage::Plan plan, glm::ivec2 size) {
    // A frame that could not be compared, such as the first at a new size, tells nothing either way; nor does one
    // in which nothing changed, until there is a picture beneath, which then goes unused.
    if (!damage_.compared() || (split_ > 0 && !beneath_.compared())) return;
    if (split_ == 0 && plan == Damage::Plan::Keep) return;
    // The first large change with enough beneath it.
    const auto first = [](const Damage& damage, std::size_t from) -> std::optional<std::size_t> {
        const auto large = damage.largeChanges();
        const auto found = std::ranges::find_if(large, [from](std::size_t at) { return at >= from; });
        return found == large.end() ? std::nullopt : std::optional(*found);
    };
    if (split_ == 0) {
        if (static_cast<std::int64_t>(size.x) * size.y > kMostPixelsBeneath) return;
        const auto large = first(damage_, kLeastBeneath);
        frames_ = large ? frames_ + 1 : 0;
        if (frames_ < kFramesToDecide) return;
        split_ = *large;
        frames_ = 0;
        moving_ = 0;
        return;
    }
    // Moves to the first large change, beneath or above, once it has lain elsewhere for a while: a frame in which
    // nothing changed tells nothing.
    const auto below = first(beneath_, kLeastBeneath), above = first(damage_, 0);
    const std::optional<std::size_t> better = below                 ? below
                                              : above && *above > 0 ? std::optional(split_ + *above)
                                                                    : std::nullopt;
    if (better) {
        ++moving_;
    } else if (beneath != Damage::Plan::Keep || plan != Damage::Plan::Keep) {
        moving_ = 0;
    }
    if (moving_ >= kFramesToMove) {
        split_ = *better;
        moving_ = 0;
        // Where it now lies, it is given as long to pay.
        frames_ = 0;
        return;
    }
    const bool pays = above && !below && beneath != Damage::Plan::Whole;
    frames_ = pays ? 0 : frames_ + 1;
    if (frames_ < kFramesToDecide) return;
    split_ = 0;
    frames_ = 0;
    layer_.reset();
    // What it kept was drawn over the picture beneath.
    damage_.Forget();
}

int Painter::Draw(const Batcher& batcher, const Damage& damage, const Rect& viewport, bool upsideDown) {
    int drawCalls = 0;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Damage::Run& run : damage.runs()) {
        const Batcher::Batch& batch = batcher.batches()[run.batch];
        program_->Use(run.kind, run.effects, Screen::size(), viewport, upsideDown);
        glActiveTexture(Program::kGlyphUnit);
        textures_->BindGlyphs(batch.glyphs ? *batch.glyphs : blank_);
        glActiveTexture(Program::kPictureUnit);
        textures_->BindPicture(batch.picture.value_or(Texture()), batch.repeats, batch.sheet);
        glBindSampler(Program::kPictureUnit - GL_TEXTURE0, run.enlarged ? largest_.samplers[batch.repeats ? 1 : 0] : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls;
    }
    return drawCalls;
}

void Painter::PutDownBeneath(const Damage& damage, glm::ivec2 origin) const {
    if (damage.copies().empty()) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, layer_->framebuffer);
    const int height = layer_->size.y;
    for (const Damage::Box& box : damage.copies()) {
        const glm::ivec2 from = box.min, to = box.min + box.size;
        // Where it was drawn upside down, it is read upside down: the copy is then one of memory, row for row.
        const int fromY = storage_.topRowFirst ? height - from.y : from.y;
        const int toY = storage_.topRowFirst ? height - to.y : to.y;
        glBlitFramebuffer(from.x, fromY, to.x, toY, origin.x + from.x, origin.y + from.y, origin.x + to.x,
                          origin.y + to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(target));
}

}  // namespace engine
