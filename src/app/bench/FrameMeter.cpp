#include "app/bench/FrameMeter.h"

#include <cstdlib>
#include <ctime>
#include <new>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"

namespace {

thread_local std::size_t allocationsOfThread = 0;

/// The window that the game opens by default on a display of its own height.
constexpr glm::ivec2 kWindow{540, 960};

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

// A sanitizer brings an allocator of its own, and then nothing is counted.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t bytes) {
    ++allocationsOfThread;
    if (void* memory = std::malloc(std::max<std::size_t>(bytes, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
#endif

namespace app {

FrameMeter::FrameMeter(Driver& game, bool countsDrawCalls) : game_(game), countsDrawCalls_(countsDrawCalls) {
    // Catches up with what has not been drawn so far.
    Drawing::Gather();
    game_.runFrame = [this](double seconds) { Measure(seconds); };
}

FrameMeter::~FrameMeter() {
    game_.runFrame = Loop::Step;
}

double FrameMeter::TakeWorstMilliseconds() {
    return std::exchange(worstMilliseconds_, 0);
}

int FrameMeter::TakeAllocatingFrames() {
    return std::exchange(allocatingFrames_, 0);
}

void FrameMeter::Measure(double seconds) {
    const std::size_t allocationsBefore = allocationsOfThread;
    const double start = ThreadMilliseconds();
    Loop::Step(seconds);
    const Batcher& batcher = Drawing::Gather();
    worstMilliseconds_ = std::max(worstMilliseconds_, ThreadMilliseconds() - start);
    if (allocationsOfThread != allocationsBefore) ++allocatingFrames_;

    if (!countsDrawCalls_) return;
    const Damage::Frame frame{.viewport = kWindow, .screen = Screen::size()};
    const int drawn = damage_.Compare(batcher, frame) == Damage::Plan::Keep ? 0 : std::ssize(damage_.runs());
    mostDrawCalls_ = std::max(mostDrawCalls_, drawn);
}

}  // namespace app
