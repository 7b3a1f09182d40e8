/*
 * Decides where a line may end by giving each of the two neighbouring characters a role and
 * testing the pair against rules in order. The roles condense the line breaking classes of ICU, so
 * the rules stay few. The first rule that applies wins, which makes their order part of the
 * result.
 */
#include "engine/text/LineBreaks.h"

#include <unicode/uchar.h>

namespace engine {
namespace {

/// What a character is to the breaking of lines, after Unicode's finer classes.
enum class Role { Letter, Digit, Space, Opening, Closing, Dash, Ideograph, Glue };

Role RoleOf(char32_t character) {
    const auto code = static_cast<UChar32>(character);
    // Comes before the classes, so that a line feed or a zero width space is a space here. A
    // no-break space is no whitespace to ICU and ends up as glue.
    if (IsBreakingSpace(character)) return Role::Space;
    switch (u_getIntPropertyValue(code, UCHAR_LINE_BREAK)) {
        case U_LB_NUMERIC:
            return Role::Digit;
        case U_LB_OPEN_PUNCTUATION:
        // A currency sign such as "$" stays with the amount after it.
        case U_LB_PREFIX_NUMERIC:
            return Role::Opening;
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_INSEPARABLE:
        case U_LB_NONSTARTER:
        case U_LB_POSTFIX_NUMERIC:
        case U_LB_COMBINING_MARK:
            return Role::Closing;
        case U_LB_QUOTATION:
            // Curly quotes tell which side they are on. A straight one does not, and counts as a
            // letter.
            if (u_charType(code) == U_INITIAL_PUNCTUATION) return Role::Opening;
            return u_charType(code) == U_FINAL_PUNCTUATION ? Role::Closing : Role::Letter;
        case U_LB_HYPHEN:
        case U_LB_BREAK_AFTER:
        case U_LB_BREAK_BOTH:
        case U_LB_BREAK_SYMBOLS:
            return Role::Dash;
        case U_LB_IDEOGRAPHIC:
            return Role::Ideograph;
        case U_LB_GLUE:
        case U_LB_WORD_JOINER:
            return Role::Glue;
        default:
            return Role::Letter;
    }
}

/// Chinese punctuation carries its own space, so a line may end beside it as beside an ideograph.
bool IsWide(char32_t character) {
    const int width = u_getIntPropertyValue(static_cast<UChar32>(character), UCHAR_EAST_ASIAN_WIDTH);
    return width == U_EA_WIDE || width == U_EA_FULLWIDTH;
}

}  // namespace

bool IsBreakingSpace(char32_t character) {
    constexpr char32_t kZeroWidthSpace = 0x200B;
    return u_isWhitespace(static_cast<UChar32>(character)) || character == kZeroWidthSpace;
}

bool MayBreakBetween(char32_t before, char32_t after) {
    const Role left = RoleOf(before);
    const Role right = RoleOf(after);
    // Stands before the rule for spaces, so a run of spaces is never divided: in "a  b" the only
    // break is before the "b".
    if (right == Role::Space || right == Role::Closing || right == Role::Glue) return false;
    if (left == Role::Space) return true;
    if (left == Role::Opening || left == Role::Glue || right == Role::Dash) return false;
    // A minus sign, a date and a fraction stay whole.
    if (left == Role::Dash) return right != Role::Digit;
    // Two plain letters give false here, which keeps words whole.
    return left == Role::Ideograph || right == Role::Ideograph || IsWide(before) || IsWide(after);
}

}  // namespace engine
