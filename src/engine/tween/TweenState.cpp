#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Lasting.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

/// Sums of frame times fall a hair short of the round durations that they stand for.
constexpr double kTolerance = 1e-5;

struct Running {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

/// Under the address sanitizer each block goes back to the heap, whose quarantine then catches a tween that is used
/// after it is gone: a block handed straight out again would hide it.
#if __has_feature(address_sanitizer)
constexpr bool kRecycles = false;
#else
constexpr bool kRecycles = true;
#endif

/// Hands the blocks of tweens that are gone out again, so that a tween made as often as one ends allocates nothing. A
/// free block holds the next one. Tweens live on the game's thread only.
template <class T>
class Recycled {
public:
    using value_type = T;

    Recycled() = default;
    template <class U>
    explicit(false) Recycled(const Recycled<U>& /*other*/) {}

    T* allocate(std::size_t count) {
        if (!kRecycles || count != 1 || !spare_) return std::allocator<T>().allocate(count);
        void* block = std::exchange(spare_, *static_cast<void**>(spare_));
        return static_cast<T*>(block);
    }

    void deallocate(T* block, std::size_t count) {
        if (!kRecycles || count != 1) return std::allocator<T>().deallocate(block, count);
        *reinterpret_cast<void**>(block) = std::exchange(spare_, block);
    }

    template <class U>
    bool operator==(const Recycled<U>& /*other*/) const {
        return true;
    }

private:
    static_assert(sizeof(T) >= sizeof(void*) && alignof(T) >= alignof(void*));
    static inline void* spare_ = nullptr;
};

bool PlaysAlone(const TweenState& tween) {
    return !tween.sequence() && tween.alive();
}

/// Only `Tweens::Step` removes from the list, so `visit` may start and end tweens.
template <class Visit>
void ForEachPlaying(Visit visit) {
    const auto& tweens = Lasting<Running>().tweens;
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (PlaysAlone(*tweens[i])) visit(*tweens[i]);
    }
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Launch(Ref<Entity> target) {
    auto tween = std::allocate_shared<TweenState>(Recycled<TweenState>());
    if (target.id() != EntityId{}) tween->target_ = std::move(target);
    return Lasting<Running>().tweens.emplace_back(std::move(tween));
}

bool TweenState::cancelled() const {
    if (killed_ || (target_ && !*target_) || (owner && !*owner)) return true;
    return sequence_ && sequence_->cancelled();
}

bool TweenState::alive() const {
    const auto lost = [](const Part& part) { return part.tween->cancelled(); };
    return !completed_ && !cancelled() && std::ranges::none_of(parts_, lost);
}

bool TweenState::Matches(const TweenId& wanted) const {
    return id == wanted || (target_ && TweenId(*target_) == wanted);
}

double TweenState::length() const {
    return loops < 0 ? HUGE_VAL : delay + seconds * std::max(loops, 1);
}

void TweenState::Complete() {
    if (std::isfinite(length())) Seek(length());
}

void TweenState::Kill() {
    killed_ = true;
    completion_.reset();
}

void TweenState::Adopt(double start, std::shared_ptr<TweenState> part) {
    part->sequence_ = this;
    seconds = std::max(seconds, start + part->length());
    // In the order of time, so that within one frame a part ends before the next one reads its start value.
    parts_.insert(std::ranges::upper_bound(parts_, start, {}, &Part::start), {start, std::move(part)});
}

Task<> TweenState::CompletionTask() {
    if (!completion_) completion_.emplace();
    return completion_->task();
}

void TweenState::Seek(double time) {
    time_ = time;
    if (time + kTolerance < delay) return;
    const bool ends = time + kTolerance >= length();
    const double played = std::max(time - delay, 0.0);
    const int lastRun = ends ? loops - 1 : seconds > 0 ? static_cast<int>(played / seconds) : run_;
    for (; run_ < lastRun && alive(); ++run_) {
        Show(seconds);
        for (const Part& part : parts_) part.tween->Rewind();
    }
    if (alive()) Show(ends ? seconds : run_ > 0 ? played - run_ * seconds : played);
    if (onStep && alive()) onStep();
    if (ends && alive()) Finish();
}

void TweenState::Show(double timeInRun) {
    if (begin) {
        if (!pose_) pose_ = begin(aim);
        float share = seconds > 0 ? static_cast<float>(timeInRun / seconds) : 1;
        if (loopType == LoopType::Yoyo && run_ % 2 == 1) share = 1 - share;
        pose_(curve ? curve(share) : Eased(ease, share));
    }
    // By index: a callback may add to its own sequence.
    for (std::size_t i = 0; i < parts_.size() && parts_[i].start <= timeInRun + kTolerance; ++i) {
        TweenState& part = *parts_[i].tween;
        if (part.alive()) part.Seek(timeInRun - parts_[i].start);
    }
}

void TweenState::Rewind() {
    completed_ = false;
    run_ = 0;
    for (const Part& part : parts_) part.tween->Rewind();
}

void TweenState::Finish() {
    completed_ = true;
    if (onComplete) Errors::Guard(onComplete);
    if (const auto completion = std::exchange(completion_, std::nullopt)) completion->TrySetResult();
}

void KillTweens(const TweenId& id) {
    ForEachPlaying([&](TweenState& tween) {
        if (tween.Matches(id)) tween.Kill();
    });
}

void CompleteTweens(const TweenId& id) {
    ForEachPlaying([&](TweenState& tween) {
        if (tween.Matches(id)) tween.Complete();
    });
}

bool IsTweening(const TweenId& id) {
    bool found = false;
    ForEachPlaying([&](const TweenState& tween) { found |= tween.Matches(id); });
    return found;
}

void Tweens::Step() {
    ForEachPlaying([](TweenState& tween) {
        try {
            tween.Advance(Clock::delta());
        } catch (...) {
            // It would only fail again in every frame.
            tween.Kill();
            Errors::Report(std::current_exception());
        }
    });
    std::erase_if(Lasting<Running>().tweens, [](const auto& tween) { return !PlaysAlone(*tween); });
}

void Tweens::KillAll() {
    ForEachPlaying([](TweenState& tween) { tween.Kill(); });
}

int Tweens::count() {
    int count = 0;
    ForEachPlaying([&](const TweenState& /*tween*/) { ++count; });
    return count;
}

}  // namespace engine
