#include "app/bench/FrameMeter.h"

#include <cstdlib>
#include <ctime>
#include <new>

#include "engine/render/Batcher.h"
#include "engine/render/Drawing.h"

namespace {

thread_local std::size_t allocationsOfThread = 0;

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

FrameMeter::FrameMeter(Driver& game) : game_(game) {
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

    const auto drawn = std::ranges::count_if(batcher.batches(), &Batcher::Batch::indexCount);
    mostDrawCalls_ = std::max(mostDrawCalls_, static_cast<int>(drawn));
}

}  // namespace app
