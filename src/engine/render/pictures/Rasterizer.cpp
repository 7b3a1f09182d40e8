/*
 * Draws the atlas's pictures on worker threads, and on the caller's own while it waits for a
 * hurried one. Requests enter one queue, hurried ones at the front and those ahead of use at the
 * back; a job is drawn with the lock released, and its result waits in a second queue until it is
 * taken. A picture's state, not the queue, decides whether its job still counts. One mutex guards
 * all of this, and one condition variable serves workers and waiting callers alike.
 */
#include "engine/render/pictures/Rasterizer.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr unsigned kMaxWorkers = 3;

glm::ivec2 TexelSize(const Atlas& atlas, int index) {
    return atlas.pictures()[index].data()->TexelSize(atlas.scale());
}

/// The largest level of the picture's whole cell.
Bitmap Largest(const Atlas& atlas, int index) {
    const glm::ivec2 size = atlas.cell(index).size;
    return atlas.pictures()[index].data()->Rasterize(atlas.scale()).Extruded(Atlas::kMargin, size.x, size.y);
}

Atlas::Coverage::Round RoundOf(const Atlas& atlas, int index, const Bitmap& largest) {
    return Atlas::Roundness(largest, TexelSize(atlas, index), atlas.cell(index).size);
}

Rasterizer::Result Make(const Atlas& atlas, int index, bool withRound) {
    Rasterizer::Result result{index};
    result.levels[0] = Largest(atlas, index);
    for (int level = 1; level < Atlas::kLevels; ++level) result.levels[level] = result.levels[level - 1].Halved();
    result.coverage = Atlas::Covering(result.levels, TexelSize(atlas, index));
    if (withRound) result.coverage.round = RoundOf(atlas, index, result.levels[0]);
    return result;
}

}  // namespace

Rasterizer::Rasterizer(const Atlas& atlas, std::size_t waitingTexels, Rounds rounds)
    : atlas_(atlas),
      maxWaitingTexels_(waitingTexels),
      states_(atlas.pictures().size(), State::Untouched),
      rounds_(rounds),
      roundAsked_(atlas.pictures().size(), false) {
    // An unknown processor count reads as 0 and still gives one worker; 4 give two, and 16 are cut
    // to three.
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMaxWorkers);
    for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { Work(); });
}

Rasterizer::~Rasterizer() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the lock, or a worker that has just tested it could miss the wake-up and sleep
        // on. Jobs still queued are dropped.
        stopping_ = true;
    }
    changed_.notify_all();
    for (std::thread& worker : workers_) worker.join();
}

void Rasterizer::Hurry(int index) {
    const std::lock_guard lock(mutex_);
    State& state = states_[index];
    // Begun lasts until the result is taken. For a picture already asked for, a second job goes in
    // front, and the older one is skipped once the state has moved on.
    if (state == State::Begun) return;
    state = State::Asked;
    jobs_.push_front({index, true});
    // Wakes all, since a single woken thread might be a waiting caller that looks for results, not
    // jobs.
    changed_.notify_all();
}

void Rasterizer::MakeAll() {
    std::vector<int> all(states_.size());
    std::iota(all.begin(), all.end(), 0);
    MakeAhead(all);
}

void Rasterizer::MakeAhead(std::span<const int> indices) {
    const std::lock_guard lock(mutex_);
    for (const int index : indices) {
        if (states_[index] == State::Asked || states_[index] == State::Begun) continue;
        states_[index] = State::Asked;
        jobs_.push_back({index, false});
    }
    changed_.notify_all();
}

std::optional<Rasterizer::Result> Rasterizer::Poll() {
    const std::lock_guard lock(mutex_);
    return results_.empty() ? std::nullopt : std::optional(TakeResult());
}

Rasterizer::Result Rasterizer::Wait() {
    std::unique_lock lock(mutex_);
    while (results_.empty() && HasUrgentJob()) DoNextJob(lock);
    changed_.wait(lock, [this] { return !results_.empty(); });
    return TakeResult();
}

std::optional<Rasterizer::Round> Rasterizer::PollRound() {
    const std::lock_guard lock(mutex_);
    if (roundsFound_.empty()) return std::nullopt;
    Round round = std::move(roundsFound_.front());
    roundsFound_.pop_front();
    return round;
}

Rasterizer::Result Rasterizer::TakeResult() {
    Result result = std::move(results_.front());
    results_.pop_front();
    states_[result.index] = State::Taken;
    waitingTexels_ -= result.levels[0].pixels.size();
    // Fewer waiting texels may let a worker go on ahead of use.
    changed_.notify_all();
    return result;
}

void Rasterizer::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || HasUrgentJob() || MayWorkAhead(); });
        if (stopping_) return;
        DoNextJob(lock);
    }
}

void Rasterizer::DoNextJob(std::unique_lock<std::mutex>& lock) {
    const Job job = jobs_.front();
    jobs_.pop_front();
    const int index = job.index;
    if (job.roundOnly) {
        lock.unlock();
        // Drawn again rather than kept from when it was taken: many hurried pictures may wait here at once.
        Round found{index, RoundOf(atlas_, index, Largest(atlas_, index))};
        lock.lock();
        // Needs no wake-up: no thread sleeps until a round is found.
        roundsFound_.push_back(std::move(found));
        return;
    }
    if (states_[index] != State::Asked) return;
    states_[index] = State::Begun;
    const bool findRound =
        rounds_ == Rounds::WithPicture || (!roundAsked_[index] && Atlas::MayBeRound(TexelSize(atlas_, index)));
    roundAsked_[index] = true;
    const bool later = findRound && rounds_ == Rounds::After && job.urgent;

    lock.unlock();
    Result result = Make(atlas_, index, findRound && !later);
    lock.lock();
    // Counted before the move below empties the result.
    waitingTexels_ += result.levels[0].pixels.size();
    results_.push_back(std::move(result));
    if (later) {
        // A queue of urgent, urgent, ahead becomes urgent, urgent, round, ahead. The round job is
        // not marked urgent, so a caller in Wait leaves it to the workers.
        const auto ahead = std::ranges::find_if(jobs_, [](const Job& other) { return !other.urgent; });
        jobs_.insert(ahead, Job{.index = index, .roundOnly = true});
    }
    changed_.notify_all();
}

}  // namespace engine
