/*
 * Turns a share of time into a share of change. The accelerating curves and the bounce are written
 * out as formulas, and `Eased` gets the others by calling itself through `Out` and `InOut`, which
 * mirror or halve an accelerating curve.
 */
#include "engine/math/Ease.h"

#include "engine/math/Math.h"

namespace forecourt {
namespace {

// The curve run backwards from its end: InQuad at .25 becomes 1 - .75 * .75 = .4375.
float Out(Ease in, float t) { return 1 - Eased(in, 1 - t); }

float InOut(Ease in, float t) { return t < .5f ? Eased(in, 2 * t) / 2 : .5f + Out(in, 2 * t - 1) / 2; }

/// A fall and three ever smaller bounces: parabolas of one steepness, given by where and how high each turns.
float Bounce(float t) {
    // At this scale the fall lasts 1 and the bounces 1, .5 and .25. Arcs meet at height 1: .5 * .5
    // + .75.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + height; };
    return x < 1 ? arc(0, 0) : x < 2 ? arc(1.5f, .75f) : x < 2.5f ? arc(2.25f, .9375f) : arc(2.625f, .984375f);
}

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0 || t >= 1) return Clamp01(t);
    constexpr float overshoot = 1.70158f;  // a tenth beyond the end
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return Out(Ease::InQuad, t);
        case Ease::InOutQuad: return InOut(Ease::InQuad, t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return Out(Ease::InCubic, t);
        case Ease::InOutCubic: return InOut(Ease::InCubic, t);
        case Ease::InSine: return 1 - std::cos(t * pi / 2);
        case Ease::OutSine: return Out(Ease::InSine, t);
        case Ease::InOutSine: return InOut(Ease::InSine, t);
        // Dips below zero before it rises: at .5 it gives .25 * (1.35079 - 1.70158), about -.088.
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: return Out(Ease::InBack, t);
        case Ease::OutBounce: return Bounce(t);
    }
}

}  // namespace forecourt
