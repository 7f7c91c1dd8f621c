#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// A collected heap, as much of it as the game steers.
class ManagedHeap {
public:
    enum class Mode { Enabled, Disabled, Manual };

    virtual ~ManagedHeap() = default;
    virtual void SetMode(Mode mode) = 0;
    /// In bytes.
    virtual std::int64_t UsedSize() const = 0;
    virtual void Collect(int generation) = 0;
    /// One step of an incremental collection, for at most so long.
    virtual void CollectIncremental(std::int64_t nanoseconds) = 0;
    /// The time that an incremental step is given, in nanoseconds.
    virtual std::int64_t IncrementalTimeSliceNanoseconds() const = 0;
};

/// Collects the heap when the game chooses, in place of the collector: a little after every 8 MiB allocated, and all
/// at once above 128 MiB.
class GarbageMemoryManager final : public Behaviour {
public:
    static constexpr std::int64_t kCollectAfterAllocating = 8 << 20, kHighWater = 128 << 20;

    explicit GarbageMemoryManager(ManagedHeap& heap) : heap(heap) {}

    std::int64_t lastFrameMemory = 0, nextCollectAt = 0;

private:
    void OnFirstFrame() override { heap.SetMode(ManagedHeap::Mode::Disabled); }
    void OnUpdate() override;

    ManagedHeap& heap;
};

}  // namespace forecourt
