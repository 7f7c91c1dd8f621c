#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Tween.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Control;
class Element;
class Label;
class Picture;
struct Skill;

/// The data sheet of a car: its name, year, mileage and gears, its colours, what it cost and what was spent on it, its
/// condition and its kits. A dialogue about a car the player does not own hides the condition until the skill that
/// reads it is unlocked.
class CarInformationPanel final : public Behaviour {
public:
    /// A kit's badge, shown while the car has the kit.
    struct CarInventoryItem {
        CarData::CarKit kit = CarData::CarKit::None;
        Ref<Node> kitSlot;
    };

    /// How long each condition bar takes to fill, one after another.
    static constexpr float barSeconds = .3f;

    /// The record shown.
    CarData data;
    Ref<Label> carNameText, yearText, mileageText, gearTypeText;
    Ref<Label> buyPriceText, buyPriceInfoText, sellPriceText, expenseIncurredText;
    Ref<Label> damageText, paintText, dirtText, fuelText;
    /// Colour swatches.
    Ref<Element> factoryColor, currentColor;
    Ref<Picture> damageFillAmount, paintFillAmount, dirtyFillAmount, fuelFillAmount;
    /// The first photo of the car's post.
    Ref<Picture> carIcon;
    Ref<Node> buyPricePanel, sellPricePanel, expenseIncurredPanel, iconPanel, mainPanel;
    /// The button in `iconPanel`.
    Ref<Control> iconButton;
    std::vector<CarInventoryItem> items;
    /// Reads the condition of a car that the player has not bought. Without one, the condition always shows.
    const Skill* showCarDamageSkill = nullptr;

    void Init(const CarData& record);
    /// The text key of a kind of gearbox.
    static std::string GearKey(CarData::GearType gear);
    /// For a car on show that nobody owns yet: everything shows, and it has no prices of its own.
    void InitAuction(const CarData& record);

private:
    void ShowFacts(const CarData& record);
    void ShowCondition();
    void HideCondition();
    void ShowKits();

    Tween filling;
};

}  // namespace forecourt
