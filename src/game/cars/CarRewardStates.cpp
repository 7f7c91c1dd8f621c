/*
 * Holds cars on show and hands them over as daily, junk, luxury or auction cars. Entering such a
 * state loads the parts and fuel, takes the car off sale and freezes its body. Each kind then
 * calls `HandOver` with its own price and event, which leaves the purchase itself to the Buyable
 * state.
 */
#include <array>
#include <utility>

#include "engine/physics/RigidBody.h"
#include "engine/scene/Node.h"
#include "engine/system/Log.h"
#include "game/cars/CarAuctionState.h"
#include "game/cars/CarBuyableState.h"
#include "game/cars/CarDailyRewardState.h"
#include "game/cars/CarJunkRewardState.h"
#include "game/cars/CarLuxuryState.h"
#include "game/cars/CarSettings.h"
#include "game/core/AutoSaveSystem.h"
#include "game/monetization/AdsManager.h"
#include "kits/vehicle/VehicleController.h"

namespace forecourt {
namespace {

// A kinematic body is not moved by forces or gravity, so the car stays where it was put. A car
// without a body is skipped.
void HoldStill(Car& car, bool still) {
    if (RigidBody* body = car.GetNode().Get<RigidBody>()) body->SetKinematic(still);
}

bool NameHas(const Car& car, std::string_view part) { return car.GetNode().name.find(part) != std::string::npos; }

}  // namespace

void CarRewardState::OnEnter() {
    car.carPartsClass.Load();
    if (VehicleController* controller = car.vehicleController) {
        controller->fuelTank = car.carData.fuelValue;
        controller->UpdateController();
    }
    if (CarSettings* settings = car.carSettings) settings->SetBuyable(false);
    HoldStill(car, true);
    // An empty name means that this kind of car reports nothing on entering.
    if (const std::string_view event = EnteredEvent(); !event.empty()) AdsManager::CustomEvent(event);
}

bool CarRewardState::HandOver(float value, std::string_view event) {
    auto& buyable = car.StateOf<CarBuyableState>(Car::ID::Buyable);
    // The current state picks the purchase call; any state other than the three named goes to
    // `OnBuyLuxury`.
    const Car::ID from = car.CurrentStateID();
    const bool handed = from == Car::ID::dailyreward  ? buyable.OnBuyDaily(value)
                        : from == Car::ID::junkreward ? buyable.OnBuyJunk(value)
                        : from == Car::ID::Auction    ? buyable.OnBuyAuction(value)
                                                      : buyable.OnBuyLuxury(value);
    // On a refusal the body stays frozen and no event is sent.
    if (!handed) return false;
    HoldStill(car, false);
    if (!event.empty()) AdsManager::CustomEvent(event);
    return true;
}

bool CarDailyRewardState::OnOpenCase() {
    // The four prize cars of the calendar, known by a word of their names, and what each is worth.
    static constexpr std::array<std::pair<std::string_view, std::pair<float, std::string_view>>, 4> prizes{{
        {"Naklaram", {350'000, "Naklaram_unlocked_successfully"}},
        {"Avaron", {77'000, "Avaron_unlocked_successfully"}},
        {"Pickup", {28'000, "DogePickup_unlocked_successfully"}},
        {"koeegg", {270'000, "koeegg_unlocked_successfully"}},
    }};
    bool handed = false;
    // A car whose node name contains "Pickup" is handed over at 28,000. The match minds case.
    // `HandOver` stands left of `||`, so it runs for each matching word, and an earlier success is
    // not lost when a later call fails.
    for (const auto& [name, prize] : prizes)
        if (NameHas(car, name)) handed = HandOver(prize.first, prize.second) || handed;
    // With no matching word or a refused purchase, nothing is saved; otherwise the save comes
    // after the handover and so includes it.
    if (!handed) return false;
    AutoSaveSystem::SaveGame();
    Log::Info("Daily Car");
    return true;
}

std::string_view CarJunkRewardState::EnteredEvent() const {
    return NameHas(car, "CarrierTruck") ? "reward_Truck_Entered" : "Junk_reward_Car_Entered";
}

bool CarJunkRewardState::OnOpenCase() { return HandOver(rewardCarValue, "Bagtati_unlocked_successfully"); }

bool CarJunkRewardState::OnOpenCaseCarrierTruck() {
    return HandOver(carrierTruckValue, "CarrierTruck_unlocked_successfully");
}

// Recorded at a price of 1, and the empty event name keeps analytics silent.
bool CarLuxuryState::OnOpenCase() { return HandOver(1, {}); }

bool CarAuctionState::OnBuy(float v) { return HandOver(v, {}); }

}  // namespace forecourt
