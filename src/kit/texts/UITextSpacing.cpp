#include "kit/texts/UITextSpacing.h"

#include "engine/core/Log.h"
#include "engine/culture/Strings.h"
#include "engine/ui/Text.h"

namespace kit {
namespace {

constexpr std::size_t kCornersPerCharacter = 4;

/// The place in a line of `length` characters that stays where it is.
float FixedPlace(TextAlignment alignment, int length) {
    return static_cast<float>(length - 1) * static_cast<float>(alignment) / 2;
}

}  // namespace

void UITextSpacing::ModifyMesh(Mesh& mesh) {
    if (!live() || mesh.vertices.empty()) return;
    const auto text = object().Get<Text>();
    if (!text) return Log::Error("Missing Text component");

    // Tags have no quads, so the lines are those of what is shown.
    const std::vector<std::string> rows = Split(text->ShownText(), '\n');
    int start = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool isLast = i + 1 == rows.size();
        // The first line is always given a place for its line feed.
        const int lineFeed = i == 0 || !isLast ? 1 : 0;
        const Line line(start, static_cast<int>(CharacterCount(rows[i])) + lineFeed);
        SpaceLine(mesh, line, isLast, ColumnOf(text->alignment()));
        start = line.EndVertexIndex() + 1;
    }
}

void UITextSpacing::SpaceLine(Mesh& mesh, const Line& line, bool isLast, HorizontalAlignmentType alignment) const {
    const int first = line.StartVertexIndex() / Line::kVerticesPerCharacter;
    const int count = line.VertexCount() / Line::kVerticesPerCharacter;
    const float fixed = FixedPlace(alignment, isLast ? count : count - 1);
    const std::size_t end = std::min((first + count) * kCornersPerCharacter, mesh.vertices.size());
    for (std::size_t corner = first * kCornersPerCharacter; corner < end; ++corner) {
        const int place = static_cast<int>(corner / kCornersPerCharacter) - first;
        mesh.vertices[corner].position.x += Spacing * (static_cast<float>(place) - fixed);
    }
}

}  // namespace kit
