/*
 * Lays the gear ratios out as a geometric series and picks the next gear from engine speed.
 * Configure must come first: until then Ratio gives 0 and Choose cannot shift up.
 */
#include "kits/vehicle/Gearbox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace forecourt {

void Gearbox::Configure(int gearCount, float topSpeed, float limitRPM, float wheelRadius, float spread) {
    gearCount = std::max(gearCount, 1);
    const float wheelTurnsAtTop = topSpeed / (2 * std::numbers::pi_v<float> * wheelRadius) * 60;
    const float top = limitRPM / std::max(wheelTurnsAtTop, 1.f);
    ratios.assign(gearCount, top);
    for (int gear = 1; gear <= gearCount; ++gear) {
        // With five gears and a spread of 3.4, third gear has fromTop = .5, so its ratio is top *
        // 1.84.
        const float fromTop = gearCount == 1 ? 0 : static_cast<float>(gearCount - gear) / (gearCount - 1);
        ratios[gear - 1] = top * std::pow(spread, fromTop);
    }
}

float Gearbox::Ratio(int gear) const {
    if (ratios.empty() || gear == 0) return 0;
    if (gear < 0) return ratios.front() * 1.1f;
    return ratios[std::min(gear, GearCount()) - 1];
}

int Gearbox::Choose(int gear, float rpm, float shiftUpRPM, float shiftDownRPM) const {
    if (gear < 1) return gear;
    if (rpm > shiftUpRPM && gear < GearCount()) return gear + 1;
    // Only down when the lower gear would not be past the point of changing up again.
    if (rpm < shiftDownRPM && gear > 1 && rpm * Ratio(gear - 1) / Ratio(gear) < shiftUpRPM * .9f) return gear - 1;
    return gear;
}

}  // namespace forecourt
