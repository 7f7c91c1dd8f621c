/*
 * Starts a fuel stop: with a car from the trigger, it runs the shared start, opens the panel and
 * puts the car in its GasStation state.
 */
#include "game/office/GasStationArea.h"

#include "game/cars/Car.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"

namespace forecourt {

float GasStationArea::GetPrice() const { return BySkill(priceSkill, fuelHighPrice, fuelLowPrice); }

void GasStationArea::StartArea() {
    Car* car = TakeTriggerCar();
    // Without a car, neither the shared start nor the panel is reached.
    if (!car) return;
    CarAreaBase::StartArea();
    EventManager::UIEvents().OpenGasStationPanel(this);
    car->SetCarState(Car::ID::GasStation);
}

}  // namespace forecourt
