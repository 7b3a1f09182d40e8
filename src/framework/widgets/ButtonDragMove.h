#pragma once

#include "engine/core/Object.h"
#include "framework/Floor.h"

namespace framework {

/// Lets the player drag the button of its object about the screen. A drag is never a click.
class ButtonDragMove : public Behaviour<ButtonDragMove> {
public:
    /// Moves `tra` so that its rectangle lies on the screen.
    static void DragRangeLimit(Ref<Object> tra);

private:
    void Start() override;
    void OnDisable() override;

    void SetDragging(bool dragging);

    bool dragging_ = false;
};

}  // namespace framework
