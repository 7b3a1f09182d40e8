#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/pictures/Atlas.h"

namespace engine {

/// Turns the atlas's pictures into texels on threads of its own, each picture at most once.
/// The atlas must keep its layout while this lives.
class Rasterizer {
public:
    /// A picture's whole cell at every level of the mipmap.
    struct Result {
        int index = 0;
        std::array<Bitmap, Atlas::kLevels> levels;
    };

    explicit Rasterizer(const Atlas& atlas);
    ~Rasterizer();

    /// Makes a picture before all others.
    void Hurry(int index);
    /// Makes all the others too, ahead of their use.
    void MakeAll();
    /// A finished picture, if there is one.
    std::optional<Result> Poll();
    /// Some finished picture; the caller lends a hand meanwhile. A hurried one must still be outstanding.
    Result Wait();

private:
    struct Job {
        int index = 0;
        bool urgent = false;
    };

    void Work();
    /// Releases the lock while it draws.
    void DoNextJob(std::unique_lock<std::mutex>& lock);
    bool HasUrgentJob() const { return !jobs_.empty() && jobs_.front().urgent; }
    Result TakeResult();

    const Atlas& atlas_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::vector<bool> begun_;
    std::deque<Result> results_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
