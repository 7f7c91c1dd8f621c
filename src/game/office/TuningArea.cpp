/*
 * Prices the tuning work and runs the start of a tuning visit. Each getter looks up a base price
 * and passes it through WithSkill, so the discount rule sits in one place. StartArea claims the
 * waiting car before it opens the panel.
 */
#include "game/office/TuningArea.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "game/cars/Car.h"
#include "game/cars/CarNumberPlate.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"

namespace forecourt {

// A price of 200 at 10 percent gives 180, or stays 200 while the skill is locked.
float TuningArea::Discounted(float price, float percent, bool isLocked) {
    return isLocked ? price : price - price * percent / 100;
}

int TuningArea::PriceIndexOf(CarData::CarKit kit) {
    const auto found = std::ranges::find(kitsForSale, kit);
    return found == kitsForSale.end() ? -1 : static_cast<int>(found - kitsForSale.begin());
}

float TuningArea::WithSkill(float price, float percent) const {
    // A missing skill counts as locked, so the full price applies.
    return Discounted(price, percent, !priceSkill || priceSkill->isLock);
}

float TuningArea::GetKitPrice(CarData::CarKit kit) const {
    // `kitPrices` follows the order of `kitsForSale`, so the two have to be changed together. A
    // kit not for sale costs 0.
    const int index = PriceIndexOf(kit);
    return index < 0 ? 0 : WithSkill(kitPrices[index], kitPricesDiscount);
}

float TuningArea::GetWheelPrice(int model) const {
    if (model < 0 || model >= std::ssize(wheelPrices)) return 0;
    return WithSkill(wheelPrices[model], wheelPricesDiscount);
}

float TuningArea::GetSuspensionPrice() const { return WithSkill(suspensionPrice, suspensionDiscount); }
float TuningArea::GetLightPrice() const { return WithSkill(lightPrice, lightDiscound); }
float TuningArea::GetPlatePrice() const { return WithSkill(platePrice, plateDiscound); }

void TuningArea::StartArea() {
    // With no car waiting, the base area is never started.
    if (!TriggerCar()) return ShowNoCar();
    CarAreaBase::StartArea();
    // Each visit begins with the plate view off, whatever the last one left on.
    if (plateCam) plateCam->SetActive(false);
    if (plate) plate->GetNode().SetActive(false);
    Car* car = TakeTriggerCar();
    car->SetCarState(Car::ID::Tuning);
    EventManager::UIEvents().OpenTuningPanel(this);
}

void TuningArea::OpenPlateState(bool v) {
    if (plateCam) plateCam->SetActive(v);
    if (plate) plate->GetNode().SetActive(v);
    if (showCarCam) showCarCam->SetActive(!v);
}

}  // namespace forecourt
