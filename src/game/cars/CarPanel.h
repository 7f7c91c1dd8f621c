#pragma once

#include "game/ui/UI_PanelBase.h"

namespace forecourt {

class Car;
class CarDamagePanel;
class CarInformationPanel;
struct CarData;

/// Everything about a car of the player's, opened from the car itself: its data sheet and its damage map.
class CarPanel final : public UI_PanelBase {
public:
    Ref<CarInformationPanel> carInformationPanel;
    Ref<CarDamagePanel> carDamagePanel;

    void Init(Car& car);
    /// What `Init` shows of a car: its record.
    void Show(const CarData& data);
};

}  // namespace forecourt
