#pragma once

#include "engine/core/Object.h"
#include "kit/Floor.h"

namespace kit {

/// A vertical marquee: its object's children take turns in the middle, each sliding up to replace the one before.
/// It runs while it is enabled, and goes on with the same line after a break.
class UIHorseRaceLamp : public Behaviour<UIHorseRaceLamp> {
public:
    /// From the middle to where lines wait and to where they leave.
    float height = 60;
    /// Seconds of a slide.
    float transitionTime = 1;
    /// Seconds from the start of one slide to the start of the next.
    float displayTime = 1;

    /// Stacks the children upwards from the middle.
    void ResetState();
    /// Never ends. While there are no children it only waits.
    Task<> RunRace();

private:
    void OnEnable() override { StartRoutine(RunRace()); }
    void Start() override { ResetState(); }
    void OnDisable() override { StopAllRoutines(); }

    void Slide();

    /// Counts the steps.
    int index = 0;
};

}  // namespace kit
