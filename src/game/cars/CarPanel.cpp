/*
 * Fills the data sheet and the damage map from the same record, then opens the panel over them.
 */
#include "game/cars/CarPanel.h"

#include "game/cars/Car.h"
#include "game/cars/CarDamagePanel.h"
#include "game/cars/CarInformationPanel.h"

namespace forecourt {

void CarPanel::Init(Car& car) { Show(car.carData); }

void CarPanel::Show(const CarData& data) {
    carInformationPanel->Init(data);
    carDamagePanel->Init(data);
    Open();
}

}  // namespace forecourt
