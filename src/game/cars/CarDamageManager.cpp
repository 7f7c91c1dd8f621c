/*
 * Turns a contact into a panel and a random number of damage points, books both in the car's
 * record, then makes the panels show what the record says. A collision runs through OnCollision,
 * AddDamagePoint and AddDamage, and a caller may join at any of the three. Init has to come before
 * Load, which binds the record and the skill, and Load before Repair and OnRepair, which use the
 * record unchecked. The panel objects are only a picture of the record: UpdateParts wipes them and
 * copies the dents in again.
 */
#include "game/cars/CarDamageManager.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"
#include "engine/scene/Random.h"
#include "engine/system/Log.h"
#include "game/cars/Car.h"
#include "game/cars/CarCreator.h"
#include "game/cars/CarManager.h"
#include "game/cars/CarPartObj.h"
#include "game/core/EventManager.h"
#include "game/core/SkillData.h"
#include "game/monetization/AdsManager.h"
#include "kits/localization/Localization.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

constexpr float noticeSeconds = 1.5f;
/// Points a new dented panel needs: a hit adds a panel only once the damage tops this much for each dented one.
constexpr float damagePerPart = 10;

/// (least, most) points of a hit, with the skill locked and unlocked.
struct DamageRange {
    Vec2 locked, unlocked;
};
// Without repairs, hard hits with the skill locked bring a new car to the 70 points of a broken
// one in 9 to 12 hits; soft hits with it unlocked need at least 35.
constexpr DamageRange highDamage{{6, 8}, {4, 6}}, lowDamage{{2, 4}, {.5f, 2}};

}  // namespace

void CarDamageManager::Init(Car& owner) {
    if (isInit) return;
    isInit = true;
    car = &owner;
}

void CarDamageManager::Load() {
    data = &car->carData;
    const CarCreator* creator = data->carCreator;
    // Null when the model names no skill; DrawDamage then uses the locked range.
    lowDamageSkill = creator && !creator->damageCarSkill.empty() ? &SkillData::Find(creator->damageCarSkill) : nullptr;
    UpdateParts();
}

CarPartID CarDamageManager::PartAt(Vec3 local) {
    // The edges belong to the centre: x = 0.3 is still centre. A contact at x 0.5, z 1.2 strikes
    // the front right fender, one at x 0.1, z 0 the roof.
    const bool centre = local.x >= -partThreshold && local.x <= partThreshold;
    const auto side = [&](CarPartID right, CarPartID left) { return local.x > partThreshold ? right : left; };
    // An integer range leaves out its upper bound, so this draws 0 or 1, an even choice between
    // two panels that share the spot.
    const auto either = [](CarPartID first, CarPartID second) { return Random().Range(0, 2) == 0 ? first : second; };
    if (local.z > partThreshold)
        return centre ? either(CarPartID::FrontBumper, CarPartID::Hood)
                      : side(CarPartID::FrontRightFender, CarPartID::FrontLeftFender);
    if (local.z < -partThreshold)
        return centre ? either(CarPartID::BackBumper, CarPartID::Trunk)
                      : side(CarPartID::BackRightFender, CarPartID::BackLeftFender);
    return centre ? CarPartID::Roof : side(CarPartID::FrontRightDoor, CarPartID::FrontLeftDoor);
}

void CarDamageManager::OnCollision(const VehicleCollision& hit) {
    const VehicleController* controller = car->vehicleController;
    if (hit.strength <= 0 || !controller || !controller->useDamage) return;
    // The carrier truck carries cars; it is not hurt by them.
    if (car->IsCarrierTruck()) return;
    AddDamagePoint(hit.point, hit.strength > highStrength ? DamageType::High : DamageType::Low);
}

void CarDamageManager::AddDamagePoint(Vec3 contactPoint, DamageType damageType) {
    AddDamage(PartAt(car->GetNode().ToLocal(contactPoint)), damageType);
}

float CarDamageManager::DrawDamage(DamageType type) const {
    if (type == DamageType::None) return 0;
    const DamageRange& range = type == DamageType::High ? highDamage : lowDamage;
    const Vec2 bounds = !lowDamageSkill || lowDamageSkill->isLock ? range.locked : range.unlocked;
    return Random().Range(bounds.x, bounds.y);
}

void CarDamageManager::AddDamage(CarPartID id, DamageType type) {
    if (!data) return;
    const float amount = DrawDamage(type);
    if (CarManager* manager = CarManager::Instance()) manager->DamageCar();
    EventManager::Get().NewNotification(Localization::Get("car_wasDamaged") + fmt::format(" +{:.1f}", amount),
                                        noticeSeconds);
    data->damageValue += amount;
    // Tested before the cap below can return, so a hit that goes past 100 still disables the car.
    if (data->damageValue >= brokenDamage) {
        Log::Info("Car is broken");
        if (car->vehicleController) car->vehicleController->SetCarNotUsable(true);
        AdsManager::Vibrate();
    }
    // From 97 points a hit of 7 gives 104, which is cut to 100. No panel is added then, so the
    // dents need no redrawing.
    if (data->damageValue > mostDamage) {
        data->damageValue = mostDamage;
        data->UpdateTotalDamageValue();
        return;
    }
    data->UpdateTotalDamageValue();
    // With two dented panels a third needs more than 20 points. A panel that is dented already is
    // not listed twice, so the count stays and the next hit may dent another.
    if (data->damageValue > damagePerPart * static_cast<float>(data->damagedParts.size())) data->AddDamagedPart(id);
    UpdateParts();
}

void CarDamageManager::UpdateParts() {
    // Wiping first is what makes a dent disappear once its panel has left the record.
    ClearAllDamagedParts();
    if (!data) return;
    for (const CarPart& damaged : data->damagedParts)
        for (CarPartObj* part : car->parts.parts)
            if (part && part->id == damaged.id) part->state = damaged.state;
    for (CarPartObj* part : car->parts.parts)
        if (part) part->Damage(part->state == CarPartState::Changed);
}

void CarDamageManager::ClearAllDamagedParts() {
    for (CarPartObj* part : car->parts.parts) {
        if (!part) continue;
        part->state = CarPartState::Original;
        part->Damage(false);
    }
}

bool CarDamageManager::Repair(float amount) {
    // The floor at 0 is what lets the exact comparison below succeed: 5 points less 10 gives 0,
    // not -5. The dents and the total stay as they are until OnRepair.
    data->damageValue = std::max(data->damageValue - amount, 0.f);
    return data->damageValue == 0;
}

bool CarDamageManager::Repairable() const { return data && data->damageValue > 0; }

void CarDamageManager::OnRepair() {
    if (car->vehicleController) car->vehicleController->Repair();
    data->damagedParts.clear();
    data->damageValue = 0;
    // With the damage at 0, the paint is all that is left of the total.
    data->totalDamageValue = data->paintValue;
    UpdateParts();
}

}  // namespace forecourt
