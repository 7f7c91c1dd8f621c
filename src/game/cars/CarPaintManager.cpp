/*
 * Pushes one colour and one polish to all of a car's panels, taking them from the car's record.
 * `Init` must come first because it sets the car that `Load` reads, and `Load` must precede
 * whatever reads or writes the record; only `UpdateColor` quietly does nothing without it.
 */
#include "game/cars/CarPaintManager.h"

#include "game/cars/Car.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarPartObj.h"
#include "game/core/KellHelper.h"

namespace forecourt {

void CarPaintManager::Init(Car& owner) {
    if (isInit) return;
    isInit = true;
    car = &owner;
}

void CarPaintManager::Load() {
    data = &car->carData;
    defPolish = data->GetPolishData();
    ShowPolish(defPolish);
    UpdateColor(true);
}

void CarPaintManager::UpdateColor(bool /*withParts*/) {
    if (!data) return;
    // A repainted panel is told apart on the damage panel, not by a tint on the body.
    UpdateTempColor(KellHelper::GetColorByHex(data->currentColorHex));
}

void CarPaintManager::UpdateTempColor(Color color) {
    for (CarPartObj* part : car->parts.parts)
        if (part) part->Paint(color);
}

// The preview overwrites `defPolish` but not the record, which is why `RestorePolish` can bring
// the old value back.
void CarPaintManager::UpdatePolish(Vec2 polish) {
    defPolish = polish;
    ShowPolish(polish);
}

void CarPaintManager::SetPolish(Vec2 polish) {
    defPolish = polish;
    data->SetPolishData(polish);
    ShowPolish(polish);
}

void CarPaintManager::RestorePolish() {
    defPolish = data->GetPolishData();
    ShowPolish(defPolish);
}

void CarPaintManager::PaintAllCar(const std::string& colorHex) {
    data->currentColorHex = colorHex;
    FixPaintCar();
}

// Only Painted panels are reset; Changed ones keep their state and their share in `damageValue`.
// With the paint share at 0, the total is the damage alone: a `damageValue` of 30 gives a total of
// 30.
void CarPaintManager::FixPaintCar() {
    for (CarPartObj* part : car->parts.parts)
        if (part && part->state == CarPartState::Painted) part->state = CarPartState::None;
    data->paintedParts = {};
    data->paintValue = 0;
    data->totalDamageValue = data->damageValue;
    UpdateColor(false);
}

void CarPaintManager::RestoreAll() {
    RestorePolish();
    UpdateColor(true);
}

void CarPaintManager::RandomColor() {
    // Without a creator or with an empty colour list the car keeps its colour, as there is nothing
    // to pick from.
    if (!data->carCreator || data->carCreator->colors.empty()) return;
    data->currentColorHex = KellHelper::GetHexByColor(KellHelper::GetRandomItemToList(data->carCreator->colors));
    UpdateColor(true);
}

void CarPaintManager::ShowPolish(Vec2 polish) {
    for (CarPartObj* part : car->parts.parts)
        if (part) part->Polish(polish);
}

}  // namespace forecourt
