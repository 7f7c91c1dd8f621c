#pragma once

#include "engine/math/Math.h"

namespace forecourt {

class Posture;

/// A person's pose as one would describe it: where the hands and feet are, not how each joint is bent.
/// For hands and feet x counts outwards, so the same numbers serve left and right. Turns are pitch, yaw and roll.
struct Stance {
    struct Hand {
        /// The wrist, from its shoulder, along the axes of the chest.
        Vec3 at{0.055f, -0.49f, 0.04f};
        /// At 0 the palm faces the body; 90 turns it forward or up, -90 back or down.
        float twist = 0;
        /// Towards the palm.
        float flex = 0;
        Vec3 elbowOut{0.35f, -0.3f, -1};
    };
    struct Foot {
        /// The ground under the ankle, from the figure's origin.
        Vec3 at{0.1f, 0, 0};
        /// Above 0 it rolls on to the toes, below on to the heel.
        float pitch = 0;
        float toeOut = 7;
    };

    Vec3 hipsShift{0, -0.003f, 0};
    Vec3 hips, chest, head;
    Hand leftHand, rightHand;
    Foot leftFoot, rightFoot;
    /// How far they are open or raised, 0 to 1. Brows below 0 frown.
    float mouth = 0, eyes = 1, brows = 0;

    void ApplyTo(Posture& posture) const;
};

}  // namespace forecourt
