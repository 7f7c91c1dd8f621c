#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "game/cars/CarData.h"

namespace forecourt {

class Element;
class Label;
class TuningPanel;

/// One kit on the tuning panel: its name, its price on the buy button, the use button of a wheel kit, and the cover
/// that says the car cannot take it.
class TuningSlot final : public Behaviour {
public:
    CarData::CarKit kit = CarData::CarKit::None;
    /// Tells the slots apart in the basket.
    int index = 0;
    Ref<Element> notAddablePanel, addButton, buyButton;
    /// Shows that the car has the kit.
    Ref<Element> fittedMark;
    Ref<Label> buyButtonText, kitName;
    /// What the kit costs, as its buy button last showed.
    float price = 0;
    Ref<TuningPanel> tuningPanel;

    /// The text key of a kit's name.
    static std::string NameKey(CarData::CarKit kit);

    /// The cover shown; it hides the buy button.
    void ShowNotAddPanel(bool v);
    void OpenBuyButton(bool v, float kitPrice);
    /// The use button of a wheel kit.
    void SetAddButton(bool v);

    /// Buys the kit, or puts it into the basket when cash is short.
    void Buy();
    void BuyKitWithPrice();
    void BuyKitWithVideo();

private:
    bool isCovered = false;
};

}  // namespace forecourt
