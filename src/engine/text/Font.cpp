/*
 * Resolves characters to glyphs by trying a list of typefaces in order, and remembers each answer.
 * Named keeps one Font per family in a lasting map. GlyphOf asks Search about a new character, and
 * Kerning goes through GlyphOf, so it uses and fills the same cache. The const methods fill that
 * cache without a lock, so even a const Font must stay on one thread at a time.
 */
#include "engine/text/Font.h"

#include <map>
#include <memory>

#include <unicode/uchar.h>

#include "engine/core/Lasting.h"
#include "engine/text/Typeface.h"

namespace engine {
namespace {

constexpr std::string_view kLetterFamily = "Comfortaa";
constexpr std::string_view kChineseFamily = "WenQuanYi Micro Hei";

/// From here on come the scripts of East Asia, whose square characters are not kerned.
constexpr char32_t kFirstUnkerned = 0x2E80;
constexpr float kSpacesInTab = 4;

bool IsInvisible(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    return u_iscntrl(code) || u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

}  // namespace

const Font& Font::Default() {
    static const Font& font = Named(kLetterFamily);
    return font;
}

const Font& Font::Named(std::string_view family) {
    auto& font = Lasting<std::map<std::string, std::unique_ptr<Font>>>()[std::string(family)];
    if (!font) font.reset(new Font(family));
    return *font;
}

Font::Font(std::string_view family)
    : family_(family),
      faces_{&Typeface::Open(family), &Typeface::Open(kLetterFamily), &Typeface::Open(kChineseFamily)} {}

float Font::capHeight() const {
    return faces_.front()->capHeight();
}

const Glyph& Font::GlyphOf(char32_t character) const {
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew) entry->second = Search(character);
    return entry->second;
}

Glyph Font::Search(char32_t character) const {
    Typeface* const first = faces_.front();
    const float space = first->Advance(first->IndexOf(' '));
    // A tab is a control character too, so this test must come before the next, which would give
    // it no width. A space of 0.25 makes a tab of 1.
    if (character == '\t') return {.advance = space * kSpacesInTab};
    if (IsInvisible(character)) return {};

    const bool blank = u_isUWhiteSpace(static_cast<UChar32>(character));
    for (Typeface* face : faces_) {
        const std::uint32_t index = face->IndexOf(character);
        // Index 0 means that the face lacks the character. A blank keeps its advance but gets no
        // face, so nothing is drawn for it.
        if (index != 0) return {.face = blank ? nullptr : face, .index = index, .advance = face->Advance(index)};
    }
    // Number formats group digits with narrow spaces that few fonts have.
    if (blank) return {.advance = space};
    return {.face = first, .advance = first->Advance(0), .missing = true};
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (left >= kFirstUnkerned || right >= kFirstUnkerned) return 0;
    Typeface* const face = GlyphOf(left).face;
    return face && face == GlyphOf(right).face ? face->Kerning(left, right) : 0;
}

}  // namespace engine
