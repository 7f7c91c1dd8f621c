#pragma once

#include <vector>

namespace forecourt {

/// The ratios between the engine and the wheels, and when an automatic box changes between them.
class Gearbox {
public:
    /// Lays out `gearCount` ratios: the top one turns the engine at `limitRPM` at `topSpeed` (metres a second), the
    /// first is `spread` times as short, and those between step evenly.
    void Configure(int gearCount, float topSpeed, float limitRPM, float wheelRadius, float spread);

    int GearCount() const { return static_cast<int>(ratios.size()); }
    /// Engine turns to one turn of the wheels, for -1 (reverse) to the top gear; 0 in neutral.
    float Ratio(int gear) const;
    /// The gear that an automatic box would pick next, from 1 up.
    int Choose(int gear, float rpm, float shiftUpRPM, float shiftDownRPM) const;

private:
    std::vector<float> ratios;
};

}  // namespace forecourt
