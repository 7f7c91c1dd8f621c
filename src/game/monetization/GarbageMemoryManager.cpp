#include "game/monetization/GarbageMemoryManager.h"

namespace forecourt {

void GarbageMemoryManager::OnUpdate() {
    const std::int64_t memory = heap.UsedSize();
    // Less than a frame ago: a collection has freed some.
    if (memory < lastFrameMemory) nextCollectAt = memory + kCollectAfterAllocating;
    if (memory > kHighWater)
        heap.Collect(0);
    else if (memory >= nextCollectAt)
        heap.CollectIncremental(heap.IncrementalTimeSliceNanoseconds() / 1'000'000);
    lastFrameMemory = memory;
}

}  // namespace forecourt
