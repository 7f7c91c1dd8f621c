#pragma once

namespace forecourt {

/// How a change spreads over its time.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce
};

/// The share of the change that is done when `time` (0 to 1) of its time has passed.
float Eased(Ease ease, float time);

}  // namespace forecourt
