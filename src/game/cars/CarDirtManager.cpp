/*
 * Keeps the dirt value of the record, 0 to 100, in step with the dirt on the single panels, where
 * 1 stands for 100. The panels are changed first, and UpdateDirtyValue then writes their mean
 * back. Init has to come before Load, which binds the record and dirties the panels from it.
 */
#include "game/cars/CarDirtManager.h"

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarDirty.h"
#include "game/cars/CarPartObj.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"

namespace forecourt {
namespace {

constexpr float leastDailyDirt = .1f, mostDailyDirt = .4f;

void ForEachDirt(Car& car, auto&& act) {
    for (CarPartObj* part : car.parts.parts)
        if (part && part->dirty) act(*part->dirty);
}

}  // namespace

void CarDirtManager::Init(Car& owner) {
    if (isInit) return;
    isInit = true;
    car = &owner;
}

void CarDirtManager::Load() {
    data = &car->carData;
    // Only the mean is stored, so a value of 40 comes back as 0.4 on every panel, however unevenly
    // the dirt lay before.
    SetDirty(data->dirtyValue / 100);
}

void CarDirtManager::SetDirty(float amount) {
    for (CarPartObj* part : car->parts.parts)
        if (part) part->SetDirty(amount);
    UpdateDirtyValue();
}

void CarDirtManager::AddDirty() {
    // Drawn anew for each panel, so the car gets dirty unevenly.
    for (CarPartObj* part : car->parts.parts)
        if (part) part->AddDirty(Random().Range(leastDailyDirt, mostDailyDirt));
    UpdateDirtyValue();
}

void CarDirtManager::AddCollider() {
    ForEachDirt(*car, [](CarDirty& dirt) { dirt.AddCollider(); });
}

void CarDirtManager::UpdateDirtyValue() {
    if (!data) {
        Log::Warning("No Data Dirt Manager: {}", car->GetNode().name);
        return;
    }
    float sum = 0;
    int count = 0;
    ForEachDirt(*car, [&](CarDirty& dirt) { sum += dirt.value, ++count; });
    // Panels at 0.2, 0.4 and 0.6 give 40. With no dirt to measure the old value stays, which also
    // avoids dividing by zero.
    if (count > 0) data->dirtyValue = sum / static_cast<float>(count) * 100;
}

void CarDirtManager::CloseAllDirty() {
    for (CarPartObj* part : car->parts.parts)
        if (part) part->RemoveDirty();
    if (data) data->dirtyValue = 0;
}

bool CarDirtManager::Washable() const { return data && data->dirtyValue > 0; }

void CarDirtManager::ClearOneDirty() {
    EventManager::SkillEvents().AddExp(ExpType::clearOneDirty);
    // Has to run before the test below, which would otherwise see the value from before this panel
    // was cleaned.
    UpdateDirtyValue();
    if (data && data->dirtyValue == 0) EventManager::SkillEvents().AddExp(ExpType::clearOneCar);
}

void CarDirtManager::EmployeeWash(float speed) {
    ForEachDirt(*car, [speed](CarDirty& dirt) { dirt.UpdateDirtyByEmployee(speed); });
}

}  // namespace forecourt
