/*
 * Holds the presets for dusk and night and mixes any two lightings. `Nightfall` strings day, dusk
 * and night together through `Blend`.
 */
#include "engine/render/Lighting.h"

namespace forecourt {

// Fields that are not named here or in `Night` keep the day's values, such as the fog distance.
Lighting Lighting::Dusk() {
    return {.sunDirection = {-.75f, .3f, -.6f},
            .sun = Rgb(0xffa860),
            .sunIntensity = 1.2f,
            .skyLight = Rgb(0x8488b8),
            .bounce = Rgb(0x806468),
            .horizon = Rgb(0xf8b888),
            .zenith = Rgb(0x40589c),
            .fog = Rgb(0xc09c98),
            .lamps = .35f};
}

Lighting Lighting::Night() {
    return {.sunDirection = {-.5f, .75f, -.4f},
            .sun = Rgb(0x3c4868),
            .sunIntensity = 1,
            .skyLight = Rgb(0x424f7e),
            .bounce = Rgb(0x2a2c42),
            .horizon = Rgb(0x3d4470),
            .zenith = Rgb(0x0c1230),
            .fog = Rgb(0x32385f),
            .lamps = 1,
            .stars = 1};
}

Lighting Lighting::Blend(const Lighting& from, const Lighting& to, float share) {
    const auto blend = [&](auto field) { return Lerp(from.*field, to.*field, share); };
    // The values are matched by position, so they must follow the order in which the fields are
    // declared. A field added to the struct needs a place here too.
    return {blend(&Lighting::sunDirection), blend(&Lighting::sun),         blend(&Lighting::sunIntensity),
            blend(&Lighting::skyLight),     blend(&Lighting::bounce),      blend(&Lighting::horizon),
            blend(&Lighting::zenith),       blend(&Lighting::skyExposure), blend(&Lighting::fog),
            blend(&Lighting::fogDistance),  blend(&Lighting::lamps),       blend(&Lighting::stars)};
}

// .25 is halfway from day to dusk and .75 halfway from dusk to night. Both halves meet in dusk at
// .5, so nothing jumps.
Lighting Lighting::Nightfall(float share) {
    return share < .5f ? Blend(Day(), Dusk(), share * 2) : Blend(Dusk(), Night(), share * 2 - 1);
}

}  // namespace forecourt
