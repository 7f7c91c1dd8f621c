/*
 * Holds what the workshop bays share: which car stands in the bay, real or decorative, and what
 * the master says about it. InteractArea picks between a message and StartArea, and TakeTriggerCar
 * moves the car from the trigger to its place and starts serving it. From then on OnUpdate watches
 * that car each frame and calls LoseCar when it is gone. Decorative cars come through NewFakeCar
 * and go back to the pool when their time is up or a day event arrives.
 */
#include "game/office/CarAreaBase.h"

#include <glm/geometric.hpp>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "game/cars/Car.h"
#include "game/cars/CarTrigger.h"
#include "game/cars/PoolManager.h"
#include "game/core/EventManager.h"
#include "game/core/Statistics.h"
#include "game/core/TimeManager.h"
#include "game/ui/InfoPanel.h"
#include "kits/localization/Localization.h"

namespace forecourt {
namespace {

/// How far a served car may stand from its place, across the floor, before it counts as taken away.
constexpr float lostCarDistance = 2.5f;

}  // namespace

void CarAreaBase::OnFirstFrame() {
    FollowTheDay(*this);
    UpdateText();
    Listen(Localization::LanguageChanged(), &CarAreaBase::UpdateText);
}

void CarAreaBase::OnUpdate() {
    if (isServing && HasLostCar()) {
        // Cleared before the call, so that one lost car is reported once and not on every frame.
        isServing = false;
        LoseCar();
    }
    if (!fakeCar) return;
    fakeTime -= Time::Delta();
    if (fakeTime <= 0) DestoryFakeCar();
}

void CarAreaBase::TimeControl(const DayInfo& info) {
    // Done ahead of the early return, so the decorative car goes at any day event, even in a bay
    // without an employee.
    DestoryFakeCar();
    if (!employee || !isCloseNight) return;
    if (info.infoType == DayInfo::InfoType::Night) employee->SetActive(false);
    if (info.infoType == DayInfo::InfoType::Day) employee->SetActive(true);
}

Car* CarAreaBase::TriggerCar() const { return carTrigger ? carTrigger->triggerCar.Get() : nullptr; }

bool CarAreaBase::IsEmpty() const { return !currentCar && !TriggerCar() && !isWorking && !fakeCar; }

// Call it only on an empty bay with `carParent` set. A decorative car already here would be
// overwritten and not returned to the pool.
void CarAreaBase::NewFakeCar(Node& car, float seconds) {
    fakeCar = car;
    car.SetParent(*carParent);
    car.SetLocalPose({});
    fakeTime = seconds;
}

void CarAreaBase::DestoryFakeCar() {
    if (!fakeCar) return;
    if (PoolManager* pool = PoolManager::Instance()) pool->DestoryFakeCar(*fakeCar);
    fakeCar = nullptr;
}

void CarAreaBase::InteractArea() {
    // Asked first because a decorative car also makes IsEmpty false, and the bay would go on to
    // check a real car that is not there.
    if (fakeCar) return ShowFakeCar();
    if (IsEmpty()) return ShowNoCar();
    if (CheckCarForStartArea()) StartArea();
}

void CarAreaBase::StartArea() {
    if (showCarCam) showCarCam->SetActive(true);
}

void CarAreaBase::ExitArea() {
    if (showCarCam) showCarCam->SetActive(false);
}

Car* CarAreaBase::TakeTriggerCar() {
    Car* car = TriggerCar();
    if (!car) {
        ShowNoCar();
        return nullptr;
    }
    currentCar = *car;
    isServing = true;
    Node& node = car->GetNode();
    // Interpolation goes off before the car is moved, so that the jump to its place is not
    // smoothed from where it stood. It is not switched on again here.
    if (auto* body = node.Get<RigidBody>()) body->SetInterpolated(false);
    node.SetPose(carParent->GetPose());
    return car;
}

bool CarAreaBase::HasLostCar() const {
    if (!currentCar || !currentCar->GetNode().IsActive() || !currentCar->carStates.isBuying) return true;
    Vec3 away = currentCar->GetNode().Position() - carParent->Position();
    // Height is left out, so a car raised straight up still counts as in place. One moved 2 along
    // x and 1.5 along z is exactly 2.5 away, which is not yet lost.
    away.y = 0;
    return glm::length(away) > lostCarDistance;
}

void CarAreaBase::ShowInfo(const std::string& text) const {
    EventManager::UIEvents().OpenInfoPanel(Info{masterText, text});
}

void CarAreaBase::ShowNoCar() const { ShowInfo(haventCarText); }
void CarAreaBase::ShowNotUsable() const { ShowInfo(carNotUsableText); }
void CarAreaBase::ShowFakeCar() const { ShowInfo(fakeCarText); }

// The texts are stored, not looked up when shown, so this has to run again at each change of
// language.
void CarAreaBase::UpdateText() {
    masterText = Localization::Get(masterID);
    haventCarText = Localization::Get(haventCarID);
    carNotUsableText = Localization::Get(carNotUsableID);
    fakeCarText = Localization::Get(fakeCarID);
}

void CarAreaBase::UpdateAchievement() const {
    static constexpr auto statOf = [](AreaID id) {
        switch (id) {
            case AreaID::Repair: return SteamStatsID::repair_car;
            case AreaID::Paint: return SteamStatsID::paint_car;
            case AreaID::Tuning: return SteamStatsID::tuning_car;
            case AreaID::Wash: return SteamStatsID::wash_car;
            case AreaID::GasStation: return SteamStatsID::fuel_car;
            case AreaID::None: break;
        }
        // None ends up here, but the check below keeps it from being sent.
        return SteamStatsID::dataIsReady;
    };
    if (areaID != AreaID::None) EventManager::Get().AddStats(statOf(areaID));
}

}  // namespace forecourt
