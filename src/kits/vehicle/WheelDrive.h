#pragma once

namespace forecourt {

/// Which wheels the engine turns. Biased drives all four, with more of the torque at the back.
enum class WheelDrive { FWD, RWD, AWD, BIASED };

}  // namespace forecourt
