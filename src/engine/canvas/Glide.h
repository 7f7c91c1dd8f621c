#pragma once

#include "engine/math/Ease.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"

namespace forecourt {

/// A number that eases to wherever it is sent, on real time. It costs nothing while nobody looks at it.
class Glide {
public:
    explicit Glide(float seconds = 0.12f) : seconds(seconds) {}

    float Value() const {
        return Lerp(from, to, Eased(Ease::OutCubic, Clamp01(static_cast<float>(Time::RealNow() - start) / seconds)));
    }
    void To(float target) {
        if (target == to) return;
        from = Value();
        to = target;
        start = Time::RealNow();
    }
    void Jump(float value) { from = to = value; }

private:
    float seconds, from = 0, to = 0;
    double start = 0;
};

}  // namespace forecourt
