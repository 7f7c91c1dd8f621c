#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "game/cars/CarPart.h"

namespace forecourt {

class Element;
class Label;
struct CarData;
struct Skill;

/// A drawing of a car's body panels from above, each in its plain, dented or repainted colour. While the pointer is
/// over it, every dented panel tells its share of the car's damage. A dialogue about a car the player does not own
/// covers it until the skill that reads it is unlocked.
class CarDamagePanel final : public Behaviour {
public:
    /// One panel of the drawing.
    struct PartItem {
        /// Its id, and how it shows now.
        CarPart part;
        Ref<Element> carPartImage;
        /// Its weight in the car's damage. The weights of all panels add up to 1.
        float damageMultiplier = 0;
        /// Its weight once the weight of the whole panels has been spread over the dented ones.
        float currentMultiplier = 0;
        /// Its share of the car's damage, in per cent of the car.
        float damageValue = 0;
        Ref<Label> damageText;
    };

    std::vector<PartItem> parts;
    Ref<Label> carNameText;
    /// The cover over a drawing that the skill hides.
    Ref<Node> lockPanel;
    /// Without one, nothing is hidden, and the shares never show.
    const Skill* showDamageSkill = nullptr;
    Color originalColor, changedColor, paintedColor;

    void Init(const CarData& data);
    /// For a car on show that nobody owns yet: nothing is hidden.
    void InitAuction(const CarData& data);
    void OnPointerEnter() { ShowShares(true); }
    void OnPointerExit() { ShowShares(false); }

private:
    void Reset(const CarData& data);
    void Mark(const CarData& data);
    void ShowShares(bool on);
    PartItem* Find(CarPartID id);
};

}  // namespace forecourt
