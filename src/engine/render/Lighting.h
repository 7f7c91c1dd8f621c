#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace forecourt {

/// The light and air of the whole scene: `PerRun<Lighting>()`. It starts as the day, and may change every frame.
struct Lighting {
    /// Towards the sun, or the moon by night.
    Vec3 sunDirection{-.3f, .52f, -.8f};
    Color sun = Rgb(0xffdca6);
    float sunIntensity = 1.4f;
    /// What falls on faces that look up, and on those that look down.
    Color skyLight = Rgb(0xa4b8e0), bounce = Rgb(0xa8968a);
    Color horizon = Rgb(0xdcecf0), zenith = Rgb(0x3a8ee0);
    float skyExposure = 1;
    Color fog = Rgb(0xb7d0ea);
    /// How far one sees until half of a thing's colour is the fog's.
    float fogDistance = 560;
    /// How far lamps, windows, halos and pools of light are lit, 0 to 1.
    float lamps = 0;
    /// How far the stars are out and the sun has become the moon, 0 to 1.
    float stars = 0;

    static Lighting Day() { return {}; }
    static Lighting Dusk();
    static Lighting Night();
    static Lighting Blend(const Lighting& from, const Lighting& to, float share);
    /// From the day at 0, through dusk, to the night at 1.
    static Lighting Nightfall(float share);
};

}  // namespace forecourt
