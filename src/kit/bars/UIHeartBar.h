#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Shows a value as whole and partly filled hearts. Each child of its object is a heart, whose own first child carries
/// the filled image. It looks as the scene made it until the frame after a property has changed.
class UIHeartBar : public Behaviour<UIHeartBar> {
public:
    /// The hearts that stand for a value of 1; further children are hidden. 0 counts as 1.
    int maxCount = 3;

    float Progress() const { return _progress; }
    void SetProgress(float value) { _refresh_flag |= std::exchange(_progress, value) != value; }
    Color HeartColor() const { return heartColor; }
    void SetHeartColor(Color color) { _refresh_flag |= std::exchange(heartColor, color) != color; }

    /// Draws it now.
    void UpdateBarState();

private:
    void OnFrame() override;

    Color heartColor;
    float _progress = 1;
    bool _refresh_flag = false;
};

}  // namespace kit
