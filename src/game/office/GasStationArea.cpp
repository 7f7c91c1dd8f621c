#include "game/office/GasStationArea.h"

#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"

namespace forecourt {

float GasStationArea::GetPrice() const { return BySkill(priceSkill, fuelHighPrice, fuelLowPrice); }

void GasStationArea::StartArea() {
    Car* car = TakeTriggerCar();
    if (!car) return;
    isHoldingCar = true;
    CarAreaBase::StartArea();
    EventManager::UIEvents().OpenGasStationPanel(this);
    car->SetCarState(Car::ID::GasStation);
}

void GasStationArea::OnUpdate() {
    CarAreaBase::OnUpdate();
    // A car driven off, sold, staked or towed away leaves the pump free; its panel sees that and closes.
    if (isHoldingCar && HasLostCar()) {
        isHoldingCar = false;
        currentCar = nullptr;
    }
}

}  // namespace forecourt
