/*
 * Opens an installed font twice: FreeType gives the outlines that are drawn, HarfBuzz the advances
 * and kerning. `Open` keeps one typeface per family, and the constructor finds its file through
 * fontconfig. Metrics leave here as shares of the font size, through `unit_`, while drawing works
 * in FreeType's 64ths of a pixel. Drawing and kerning reuse state inside the handles, so calls on
 * one typeface must not overlap.
 */
#include "engine/text/Typeface.h"

#include <array>
#include <cmath>
#include <map>
#include <string>

#include <fmt/core.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

#include "engine/core/Lasting.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

constexpr float kExtraWeightOfBold = 0.016f;
constexpr float kExtraWeightOfRegular = 0.024f;
constexpr int kSubpixels = 64;

template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

struct FreeType {
    FT_Library library = nullptr;
    FreeType() { FT_Init_FreeType(&library); }
};

struct FontFile {
    std::string path;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
};

/// Lists the family instead of asking for the best match, which would quietly give another one.
FontFile FindFile(const std::string& family) {
    static FcConfig* const config = FcInitLoadConfigAndFonts();
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, family.c_str(),
                                                                    FC_SLANT, FcTypeInteger, FC_SLANT_ROMAN, nullptr));
    const Owned<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_WEIGHT, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(config, pattern.get(), fields.get()));

    FontFile best;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FontFile file;
        FcChar8* path = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &path) != FcResultMatch) continue;
        file.path = reinterpret_cast<const char*>(path);
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &file.index);
        FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &file.weight);
        // Nearest to bold from either side: of weights 80 and 180 the second wins, as bold is 200.
        // The first file is taken whatever its weight, and a tie keeps the earlier one.
        const bool bolder = std::abs(file.weight - FC_WEIGHT_BOLD) < std::abs(best.weight - FC_WEIGHT_BOLD);
        if (best.path.empty() || bolder) best = file;
    }
    if (best.path.empty()) {
        throw FontError(
            fmt::format("The font \"{}\" is not installed; tools/setup.sh installs the game's fonts", family));
    }
    return best;
}

}  // namespace

struct Typeface::Handles {
    Owned<FT_FaceRec, FT_Done_Face> shapes;
    /// FreeType alone cannot read the kerning of today's fonts.
    Owned<hb_font_t, hb_font_destroy> metrics;
    Owned<hb_buffer_t, hb_buffer_destroy> pair{hb_buffer_create()};
};

Typeface& Typeface::Open(std::string_view family) {
    auto& faces = Lasting<std::map<std::string, std::unique_ptr<Typeface>>>();
    auto& face = faces[std::string(family)];
    // If the constructor throws, the empty entry stays behind, and the next call for this family
    // tries again.
    if (!face) face.reset(new Typeface(family));
    return *face;
}

Typeface::Typeface(std::string_view family) : handles_(std::make_unique<Handles>()) {
    const FontFile file = FindFile(std::string(family));
    FT_Face shapes = nullptr;
    FT_New_Face(Lasting<FreeType>().library, file.path.c_str(), file.index, &shapes);
    // Owned before the check, so that the throw below frees a face that opened but cannot be
    // scaled.
    handles_->shapes.reset(shapes);
    if (!shapes || !FT_IS_SCALABLE(shapes)) throw FontError(fmt::format("The font {} cannot be read", file.path));

    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.path.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), file.index));
    // HarfBuzz counts references: the font holds the face and the face the bytes, so the local
    // owners may let go.
    handles_->metrics.reset(hb_font_create(face.get()));

    // The HarfBuzz font stays at its default scale of font units, so with 2048 units to the em an
    // advance of 1024 becomes 0.5. Needed before the cap height below.
    unit_ = 1.0f / shapes->units_per_EM;
    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(handles_->metrics.get(), IndexOf('H'), &capital);
    capHeight_ = static_cast<float>(capital.y_bearing) * unit_;
    extraWeight_ = file.weight >= FC_WEIGHT_BOLD ? kExtraWeightOfBold : kExtraWeightOfRegular;
}

Typeface::~Typeface() = default;

std::uint32_t Typeface::IndexOf(char32_t character) const {
    hb_codepoint_t index = 0;
    return hb_font_get_nominal_glyph(handles_->metrics.get(), character, &index) ? index : 0;
}

float Typeface::Advance(std::uint32_t index) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(handles_->metrics.get(), index)) * unit_;
}

float Typeface::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper half of the key, so that AV and VA are separate entries.
    // Pairs without kerning are remembered too, as 0.
    const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) entry->second = ShapePair(left, right);
    return entry->second;
}

float Typeface::ShapePair(char32_t left, char32_t right) {
    // Every character keeps a glyph of its own, which carets and mesh effects rely on.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const std::array<hb_codepoint_t, 2> characters{left, right};
    hb_buffer_t* pair = handles_->pair.get();
    hb_buffer_clear_contents(pair);
    hb_buffer_add_codepoints(pair, characters.data(), characters.size(), 0, characters.size());
    // Named outright, or the machine's locale would have a say in the layout.
    hb_buffer_set_language(pair, hb_language_from_string("en", -1));
    hb_buffer_set_direction(pair, HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script, which it takes from the characters; so
    // it comes after them.
    hb_buffer_guess_segment_properties(pair);
    hb_shape(handles_->metrics.get(), pair, &kNoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(pair, &count);
    // If the font made more or fewer glyphs of the pair, the first advance no longer belongs to
    // `left` alone.
    if (count != characters.size()) return 0;
    return static_cast<float>(positions[0].x_advance) * unit_ - Advance(IndexOf(left));
}

void Typeface::Rasterise(std::uint32_t index, int pixelsPerEm, float weight, int margin, Coverage& coverage) {
    // Both early returns leave this empty size as the answer; `pixels` may then still hold the
    // previous glyph.
    coverage.width = coverage.height = 0;
    FT_Face face = handles_->shapes.get();
    if (face->size->metrics.y_ppem != pixelsPerEm) FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    // Loading replaces the outline in the face's slot, so the changes made to it below never add
    // up.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return;
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return;

    // Strokes grow to the right and upwards; moving back by half keeps the glyph where it was.
    const FT_Pos growth = std::lround(weight * static_cast<float>(pixelsPerEm * kSubpixels));
    FT_Outline_Embolden(&outline, growth);
    FT_Outline_Translate(&outline, -growth / 2, -growth / 2);

    FT_BBox bounds;
    // This box encloses the curves' control points too, so it may be larger than the shape but
    // never cuts it.
    FT_Outline_Get_CBox(&outline, &bounds);
    // Rounds down below zero as well: -10 becomes pixel -1, where a plain cast would give 0.
    const auto pixelOf = [](FT_Pos at) { return static_cast<int>(std::floor(static_cast<float>(at) / kSubpixels)); };
    const int bottom = pixelOf(bounds.yMin) - margin;
    coverage.left = pixelOf(bounds.xMin) - margin;
    coverage.top = pixelOf(bounds.yMax) + 1 + margin;
    // The 1 takes in the last pixel: for a shape from -10 to 130 with a margin of 2, left is -3,
    // the right end 5 and the width 8.
    coverage.width = pixelOf(bounds.xMax) + 1 + margin - coverage.left;
    coverage.height = coverage.top - bottom;
    // The renderer writes only where the shape lies, so leftovers must be cleared.
    coverage.pixels.assign(static_cast<std::size_t>(coverage.width) * coverage.height, 0);

    FT_Outline_Translate(&outline, -FT_Pos{coverage.left} * kSubpixels, -FT_Pos{bottom} * kSubpixels);
    const FT_Bitmap target{.rows = static_cast<unsigned>(coverage.height),
                           .width = static_cast<unsigned>(coverage.width),
                           .pitch = coverage.width,
                           .buffer = coverage.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    FT_Outline_Get_Bitmap(Lasting<FreeType>().library, &outline, &target);
}

}  // namespace engine
