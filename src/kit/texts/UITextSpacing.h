#pragma once

#include "engine/text/TextStyle.h"
#include "engine/ui/Graphic.h"
#include "kit/Floor.h"

namespace kit {

/// Widens or narrows the gaps between the characters of its object's text. Only line feeds begin a line: a text that
/// wraps by itself is spaced as one.
class UITextSpacing : public Behaviour<UITextSpacing, MeshEffect> {
public:
    using HorizontalAlignmentType = TextAlignment;

    /// A line's stretch of the mesh's index stream, in which each character has six places.
    class Line {
    public:
        static constexpr int kVerticesPerCharacter = 6;

        Line(int startVertexIndex, int length)
            : _startVertexIndex(startVertexIndex),
              _endVertexIndex(startVertexIndex + kVerticesPerCharacter * length - 1),
              _vertexCount(kVerticesPerCharacter * length) {}

        int StartVertexIndex() const { return _startVertexIndex; }
        int EndVertexIndex() const { return _endVertexIndex; }
        int VertexCount() const { return _vertexCount; }

    private:
        int _startVertexIndex;
        int _endVertexIndex;
        int _vertexCount;
    };

    /// Added to each gap, in the text's own units. Follow a change with `MarkMeshDirty`.
    float Spacing = 1;

    void ModifyMesh(Mesh& mesh) override;

private:
    void SpaceLine(Mesh& mesh, const Line& line, bool isLast, HorizontalAlignmentType alignment) const;
};

}  // namespace kit
