#pragma once

#include "engine/scene/Behaviour.h"

namespace forecourt {

class CarCreator;
class Element;
class Label;
struct CarData;
struct Skill;

/// The gauge of a posting form: the five price bands of the car, and a needle that sweeps half a turn from the
/// lowest price to the highest as the asking price rises. Until its skill is unlocked it reads "?" and points up.
class ShowCarPrice final : public Behaviour {
public:
    /// Clockwise: the needle is drawn pointing at the lowest band.
    static constexpr float lowestDegrees = 0, sweepDegrees = 180, lockedDegrees = 90;
    static constexpr float lockedAlpha = .4f;

    /// The creator of the car's own catalogue entry when none is set.
    const CarCreator* carCreator = nullptr;
    Ref<Label> lowPriceText, lowAverageText, averageText, upAverageText, highAverageText;
    Ref<Element> point, group;
    const Skill* bestPriceSkill = nullptr;
    /// Says how to read the gauge, while it cannot be read.
    Ref<Node> skillInfo;

    void Init(const CarData& data, float sellPrice);
    /// Where `current` lies from `min` to `max`, from 0 to 1.
    static float GetOffest(float min, float max, float current);
};

}  // namespace forecourt
