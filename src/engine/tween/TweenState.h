#pragma once

#include <optional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// The workings behind `Tween` and `Sequence`: one time line, which poses a value or plays parts.
class TweenState {
public:
    struct Part {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    /// Makes a tween that the frame loop advances.
    static std::shared_ptr<TweenState> Launch(Ref<Entity> target);

    /// Not ended, and all that it relies on is still there.
    bool alive() const;
    bool Matches(const TweenId& wanted) const;
    /// The delay and all runs.
    double length() const;

    void Advance(double delta) { Seek(time_ + delta); }
    void Complete();
    void Kill();
    /// Takes `part` from the frame loop, and plays it from `start` on.
    void Adopt(double start, std::shared_ptr<TweenState> part);
    Task<> CompletionTask();

    double seconds = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> curve;
    TweenAim aim;
    std::function<TweenPose(TweenAim)> begin;
    std::function<void()> onStep;
    std::function<void()> onComplete;
    std::optional<TweenId> id;
    std::optional<Ref<Entity>> owner;
    /// Where what was last appended to a sequence starts.
    double lastAppendedAt = 0;

    /// The sequence that plays it, if any.
    const TweenState* sequence() const { return sequence_; }

private:
    bool cancelled() const;
    void Seek(double time);
    void Show(double timeInRun);
    void Rewind();
    void Finish();

    std::optional<Ref<Entity>> target_;
    const TweenState* sequence_ = nullptr;
    std::vector<Part> parts_;
    TweenPose pose_;
    double time_ = 0;
    int run_ = 0;
    bool completed_ = false;
    bool killed_ = false;
    std::optional<CompletionSource<>> completion_;
};

}  // namespace engine
