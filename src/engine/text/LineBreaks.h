#pragma once

namespace engine {

/// A space at which a line may end. It takes no room at the end of a line.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after spaces, hyphens and slashes, and anywhere in Chinese, but
/// never so that a line starts with closing punctuation or ends with an opening bracket.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
