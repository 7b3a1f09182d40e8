#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// Keeps its object's local angles within limits, after everything else has turned it.
class BhvAngleClamp : public Behaviour<BhvAngleClamp> {
public:
    enum class ClampAxis { Y, X, Z };

    struct ClampData {
        /// For the owner to read: every entry is applied.
        bool enable = true;
        ClampAxis axis = ClampAxis::Y;
        /// Between -180 and 180. Where the two cross, the start holds.
        float clampStart = 0;
        float clampEnd = 0;
    };

    std::vector<ClampData> clampData;

    /// From 0..360 into -180..180.
    static constexpr float WrapAngle(float value) { return value > 180 ? value - 360 : value; }

private:
    void OnLateFrame() override;
};

}  // namespace kit
