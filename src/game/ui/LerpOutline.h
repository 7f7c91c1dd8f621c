#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class Outline;

/// Makes an outline breathe, between a thin and a thick line, while the first day's lessons run. All of them breathe
/// together.
class LerpOutline final : public Behaviour {
public:
    float minimum = -1, maximum = 1, speed = 1;

private:
    void OnFirstFrame() override;
    void OnUpdate() override;

    Ref<Outline> outliner;
};

}  // namespace forecourt
