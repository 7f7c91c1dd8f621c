#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

/// Tells the analytics when the system warns that memory runs short.
class MemoryManager final : public Behaviour {
public:
    static void HandleLowMemory();

private:
    void OnEnable() override;
};

/// Has nothing to do: a place for the system's advice on memory, which the game does not take.
class MemoryAdviceHandler final : public Behaviour {};

}  // namespace forecourt
