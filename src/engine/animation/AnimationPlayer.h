#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace forecourt {

class Animator;

/// Plays the run's animators. Only `App` drives it.
class AnimationPlayer {
public:
    /// Moves every animator's time on, and poses those that are always posed.
    void Advance();
    /// Poses the figures for a frame that is drawn from `eye`.
    void PoseFigures(const Pose& eye);

private:
    friend class Animator;
    void Join(Animator& animator) { animators.push_back(&animator); }
    void Leave(Animator& animator);

    /// In the order they were enabled. One that leaves is null until the next frame.
    std::vector<Animator*> animators;
};

}  // namespace forecourt
